#pragma once

#include "analysis/digit_array.h"

#include <QObject>
#include <QRect>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace vorlind {

namespace forms {
class FormLabel;
}

// The chart as one control that the keyboard reaches: which digit it is on,
// the ring drawn around that digit's pair of bars, and what assistive tools
// meet inside the chart, one item a digit in digit order, each named by its
// spoken line ("digit 2: actual 20.0 %, expected 17.6 %, 1 of 5 values,
// z = +0.21"). Moving to a digit tells them as a focus event on its item.
//
// It lives on the chart frame and writes only to its own ring; the window
// gives the frame the focus and decides which keys move it.
class ChartFocus : public QObject {
    Q_OBJECT

public:
    ChartFocus(forms::FormLabel* frame, const DigitArray<forms::FormLabel*>& expectedBars,
               const DigitArray<forms::FormLabel*>& actualBars);
    ~ChartFocus() override;

    // After each Go that draws a chart: the items' names.
    void setDigitNames(const DigitArray<QString>& names);
    [[nodiscard]] bool hasDigits() const noexcept { return !names_[FirstDigit].isEmpty(); }
    [[nodiscard]] const QString& digitName(int digit) const { return names_[digit]; }

    // The digit the keyboard is on, 1-9; digit 1 until moved.
    [[nodiscard]] int current() const noexcept { return current_; }
    void moveTo(int digit);
    // The frame took or lost the focus: the ring shows only while it has it,
    // and the current digit's item is said to have the focus.
    void frameFocusChanged();

    // A digit's pair of bars, in the frame's parent's coordinates.
    [[nodiscard]] QRect pairRect(int digit) const;
    [[nodiscard]] QWidget* frame() const noexcept;
    // The accessible item of a digit, made on first asking.
    [[nodiscard]] QAccessibleInterface* item(int digit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeRing();

    forms::FormLabel* frame_;
    DigitArray<forms::FormLabel*> expectedBars_;
    DigitArray<forms::FormLabel*> actualBars_;
    QWidget* ring_;
    DigitArray<QString> names_;
    DigitArray<unsigned> itemIds_{};
    int current_ = FirstDigit;
};

} // namespace vorlind
