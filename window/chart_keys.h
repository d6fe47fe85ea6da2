#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace vorlind {

class BinChart;

namespace textbox {
class TextBox;
} // namespace textbox

// The keys meant for the form's chart that reach other controls first.
// Ctrl+C copies the text box's selection whenever it has one; with none, it
// copies the chart when the chart has the focus or the pointer is over it.
// Shift+F10 or the Menu key on a button, which has no menu of its own, opens
// the chart's menu. Looked at on the form and the text box before they act.
class ChartKeys : public QObject {
    Q_OBJECT

public:
    // `hasChart` tells whether there is a chart yet; before, no key is taken.
    ChartKeys(QWidget* form, BinChart* chart, textbox::TextBox* textBox, std::vector<QWidget*> buttons,
              std::function<bool()> hasChart);

signals:
    void copyWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isCopyForTheChart(const QObject* watched, const QKeyEvent& key) const;
    [[nodiscard]] bool isMenuKeyOnAButton(const QKeyEvent& key) const;
    [[nodiscard]] bool buttonHasFocus() const;

    QWidget* form_;
    BinChart* chart_;
    textbox::TextBox* textBox_;
    std::vector<QWidget*> buttons_;
    std::function<bool()> hasChart_;
};

} // namespace vorlind
