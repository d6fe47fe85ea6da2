#pragma once

// A shown Form1 with an empty clipboard, and the ways the chart tests reach
// into it: controls by their form names and the chart's context menu as a
// user opens it.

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
    // A bar by its array ("Label2" expected, "Label3" actual) and digit.
    forms::FormLabel* bar(const char* array, int d)
    {
        return form.findChild<forms::FormLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(d));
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
        const QPoint inside = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &event);
        return texts;
    }

    Form1 form;
};

} // namespace vorlind
