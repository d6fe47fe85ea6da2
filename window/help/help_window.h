#pragma once

#include <QDialog>
#include <QString>

class QWidget;

namespace vorlind {

// Help (F1, and About on the text box's menu): the keys and what the chart's
// figures mean, in the user's language, under the program's name and
// version. A dialog of its own beside the window, which the user may keep
// open while working; asked again, the one already open comes to the front.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the owner's help window, made on first asking.
    static void showFor(QWidget* owner);

    // The page the window shows: rich text, a heading, the keys as a table
    // and the figures as a list.
    [[nodiscard]] static QString page();
};

} // namespace vorlind
