// Help (F1, About on the text box's menu): it opens over the window with the
// version, the keys and the figures, once however often it is asked for, and
// speaks the user's language, the buttons' keys included.
#include "tests/support/form1_parts.h"
#include "window/form1.h"
#include "window/help/help_window.h"
#include "window/textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

QString plainPage()
{
    QTextDocument document;
    document.setHtml(HelpWindow::page());
    return document.toPlainText();
}

TEST(HelpWindow, F1OpensOneHelpWithTheVersionKeysAndFigures)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(textBoxOf(form), Qt::Key_F1);
    auto* help = form.findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
    for (const char* part : {"Vorlind 9.8.7", "Alt+G", "Ctrl+Shift+G", "F3", "MAD", "Chi-square", "1.36"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;

    // About on the text box's menu is the same window, not a second one.
    QAction* about = nullptr;
    for (QAction* action : textBoxOf(form)->actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F1))
            about = action;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), QStringLiteral("About Vorlind"));
    about->trigger();
    EXPECT_EQ(form.findChildren<HelpWindow*>().size(), 1);
}

TEST(HelpWindow, SpeaksTheUsersLanguageWithTheButtonsKeys)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), QStringLiteral("vorlind"), QStringLiteral("_"),
                            QStringLiteral(":/vorlind/translations")));
    QApplication::installTranslator(&german);
    const QString text = plainPage();
    QApplication::removeTranslator(&german);
    EXPECT_TRUE(text.contains(QStringLiteral("Tasten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Was die Kennzahlen bedeuten"))) << text.toStdString();
    // "&Auswerten" is pressed with A, not with the English G.
    EXPECT_TRUE(text.contains(QStringLiteral("Auswerten: den ganzen Text auswerten"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Alt+G"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("analyse the whole text"))) << text.toStdString();
}

} // namespace
} // namespace vorlind
