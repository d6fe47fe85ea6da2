#pragma once

// What the text box's tests share: a box shown on its own with the focus,
// whose drags drop where a test says.

#include "window/textbox/text_box.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace vorlind::textbox {

// A text box whose drags of its selection drop where the test says, as the
// platform's drag loop would (headless, the platform drops nothing).
class DroppingTextBox : public TextBox {
public:
    using TextBox::TextBox;
    QWidget* target = nullptr; // the viewport unless set
    QPoint dropPoint;
    Qt::KeyboardModifiers modifiers;
    // What happens while the drag loop runs, before the drop (an input
    // method's late commit, an assistive tool's edit).
    std::function<void()> whileDragging;

protected:
    Qt::DropAction runDrag(QDrag& drag) override
    {
        if (whileDragging)
            whileDragging();
        QWidget* over = target != nullptr ? target : viewport();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction; // as the box offers them
        QDragEnterEvent enter(dropPoint, offered, drag.mimeData(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(over, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(dropPoint, offered, drag.mimeData(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(over, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

// Another program's window, as far as a drop goes: it takes plain text and
// moves it.
class DropTarget : public QWidget {
public:
    DropTarget() { setAcceptDrops(true); }
    QString received;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        received = QString::fromUtf8(event->mimeData()->data(QStringLiteral("text/plain")));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
};

// A text box shown on its own, with the focus, in the default font.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 200);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        ASSERT_TRUE(box.hasFocus());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&box, k, modifiers);
    }

    // The middle of a line in the viewport, at an x from the text's left.
    QPoint pointOn(int line, int x) const
    {
        return {4 + x, 4 + line * box.fontMetrics().lineSpacing() + box.fontMetrics().lineSpacing() / 2};
    }

    // The middle of the cursor's row in the viewport.
    static int cursorRowMiddle(const TextBox& box)
    {
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos()).center().y();
    }

    DroppingTextBox box{nullptr};
};

} // namespace vorlind::textbox
