#pragma once

// A shown Form1 with an empty clipboard, and the ways the chart tests reach
// into it: controls by their form names, the chart that takes the pointer
// and the keys over the frame's labels, and clicks and the context menu where
// a user gives them: on whatever stands in front at a control's middle.

#include "window/chart/bin_chart.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <utility>

#include <gtest/gtest.h>

namespace vorlind {

class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::clipboard()->clear();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    textbox::TextBox* text1() { return form.findChild<textbox::TextBox*>(QStringLiteral("Text1")); }
    forms::FormLabel* frame() { return form.findChild<forms::FormLabel*>(QStringLiteral("Label4")); }
    // Laid over the frame: the bars' clicks, the keys, the focus, the menu.
    BinChart* chart() { return form.findChild<BinChart*>(QStringLiteral("Chart")); }
    // A bar by its array ("Label2" expected, "Label3" actual) and digit.
    forms::FormLabel* bar(const char* array, int d)
    {
        return form.findChild<forms::FormLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(d));
    }

    // What the pointer meets at the middle of `target`, and where on it.
    std::pair<QWidget*, QPoint> frontAt(QWidget* target)
    {
        const QPoint onForm = target->mapTo(&form, target->rect().center());
        QWidget* front = form.childAt(onForm);
        if (front == nullptr)
            front = &form;
        return {front, front->mapFrom(&form, onForm)};
    }

    // A left click in the middle of `target`, as the user gives it.
    void clickOn(QWidget* target)
    {
        const auto [front, at] = frontAt(target);
        QTest::mouseClick(front, Qt::LeftButton, {}, at);
    }

    // The chart's context menu as the user opens it on `target`, with the
    // texts of its items (separators left out); `choose` is triggered
    // before it closes.
    QStringList openMenuOn(QWidget* target, const QString& choose = {})
    {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                texts << action->text();
                if (action->text() == choose)
                    action->trigger();
            }
            menu->close();
        });
        const auto [front, inside] = frontAt(target);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, front->mapToGlobal(inside));
        QApplication::sendEvent(front, &event);
        return texts;
    }

    Form1 form;
};

} // namespace vorlind
