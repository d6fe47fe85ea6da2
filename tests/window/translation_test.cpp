// Every text the window shows goes through the translator: with a catalogue
// that marks each text it is asked for, no English is left unmarked on the
// controls, in tooltips, menus, the message box, what is heard and what is
// copied. And the shipped catalogues are complete and load by locale.
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"
#include "window/announcer.h"
#include "window/application.h"
#include "window/chart/bin_chart.h"
#include "window/chart_details.h"
#include "window/digittests/bin_finder.h"
#include "window/digittests/digit_test_page.h"
#include "window/digittests/digit_tests.h"
#include "window/digittests/digit_tests_window.h"
#include "window/digittests/duplicates_page.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/number_finder.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace vorlind {
namespace {

// A pseudo-language: every text, Qt's own too, comes back between marks.
class MarkingTranslator : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("\u27E6") + QString::fromUtf8(source) + QStringLiteral("\u27E7");
    }
};

// What is left of a text once every marked part (marks nest where one
// translated text is put into another) is taken out: nothing readable.
QString unmarked(QString text)
{
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

bool hasUnmarkedWords(const QString& text)
{
    return unmarked(text).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// Installed before the form is built, taken out after it is gone.
struct Marking {
    Marking() { QApplication::installTranslator(&translator); }
    ~Marking() { QApplication::removeTranslator(&translator); }
    Marking(const Marking&) = delete;
    Marking& operator=(const Marking&) = delete;
    MarkingTranslator translator;
};

class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The items of the menu `open` brings up, each without its shortcut
    // (the key's name is Qt's own).
    template <typename Open>
    QStringList menuItems(Open open)
    {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text().section(u'\t', 0, 0);
            menu->close();
        });
        open();
        return texts;
    }

    void expectAllMarked(const QString& where, const QStringList& texts)
    {
        EXPECT_FALSE(texts.isEmpty()) << where.toStdString();
        for (const QString& text : texts)
            EXPECT_FALSE(hasUnmarkedWords(text)) << where.toStdString() << ": " << text.toStdString();
    }

    Marking marking;
    Form1 form;
};

TEST_F(TranslationTest, EveryVisibleTextIsTranslatable)
{
    QStringList captions;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const forms::FormLabel* label : form.findChildren<forms::FormLabel*>())
        if (!label->text().isEmpty())
            captions << label->text();
    expectAllMarked(QStringLiteral("captions"), captions);

    // The message, and its OK, which is Qt's.
    QStringList message;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll.stop();
        message << box->text() << box->buttons().front()->text();
        box->buttons().front()->click();
    });
    poll.start();
    goButtonOf(form)->click();
    expectAllMarked(QStringLiteral("message box"), message);

    setText(*textBoxOf(form), QStringLiteral("12 15 17 23 38 1200 1300 9"));
    goButtonOf(form)->click();
    QStringList chart{chartFrameOf(form)->text(), chartFrameOf(form)->toolTip(),
                      chartFrameOf(form)->accessibleDescription()};
    for (int d = FirstDigit; d <= LastDigit; ++d)
        chart << expectedBarOf(form, d)->toolTip() << expectedBarOf(form, d)->accessibleName()
              << actualBarOf(form, d)->accessibleName() << chartOf(form)->binLine(d - 1)
              << chartOf(form)->binToolTip(d - 1);
    expectAllMarked(QStringLiteral("chart"), chart);

    // The chart's menu from the keyboard (every item), over a bar (its
    // numbers), and the text box's.
    const auto menuOn = [](QWidget* target, QContextMenuEvent::Reason reason, std::optional<QPoint> at = {}) {
        const QPoint inside = at.value_or(target->rect().center());
        QContextMenuEvent event(reason, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &event);
    };
    // Over digit 1's expected bar, the pointer meets the chart laid over it.
    const QPoint barOne = chartOf(form)->mapFrom(&form, expectedBarOf(form, 1)->geometry().center());
    goButtonOf(form)->setFocus();
    expectAllMarked(QStringLiteral("chart menu"),
                    menuItems([&] { menuOn(goButtonOf(form), QContextMenuEvent::Keyboard); }) +
                        menuItems([&] { menuOn(chartOf(form), QContextMenuEvent::Mouse, barOne); }));
    textBoxOf(form)->selectAll();
    expectAllMarked(QStringLiteral("text box menu"),
                    menuItems([&] { menuOn(textBoxOf(form)->viewport(), QContextMenuEvent::Mouse); }));

    // What a finding says, and what is heard after a copy.
    QSignalSpy found(numberFinderOf(form), &NumberFinder::stepped);
    QTest::mouseClick(chartOf(form), Qt::LeftButton, {}, barOne);
    ASSERT_EQ(found.count(), 1);
    QTest::keyClick(&form, Qt::Key_F3);
    QStringList heard{found.at(0).at(0).toString(), found.last().at(0).toString(),
                      textBoxOf(form)->accessibleDescription()};
    expectAllMarked(QStringLiteral("findings"), heard);

    // The copied table's header row; the rest is numbers.
    QApplication::clipboard()->clear();
    chartDetailsOf(form)->copyTable();
    const QStringList rows = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 10);
    expectAllMarked(QStringLiteral("table"), rows);
}

TEST_F(TranslationTest, TheDigitTestsWindowSaysEverythingThroughTheTranslator)
{
    auto* window = form.findChild<DigitTestsWindow*>(QStringLiteral("DigitTests"));
    ASSERT_NE(window, nullptr);
    window->open();
    QStringList before{window->windowTitle(), window->findChild<QLabel*>(QStringLiteral("Status"))->text()};
    expectAllMarked(QStringLiteral("digit tests before Go"), before);

    setText(*textBoxOf(form), QStringLiteral("12 15 17 23 38 1200 1300 9 49 49"));
    goButtonOf(form)->click();
    QStringList texts{window->findChild<QLabel*>(QStringLiteral("Status"))->text()};
    for (int tab = 0; tab < window->tabs()->count(); ++tab)
        texts << window->tabs()->tabText(tab);
    for (DigitTest test : DigitTestsWindow::Tests) {
        const DigitTestPage* page = window->page(test);
        texts << page->chart()->caption() << page->chart()->verdict() << page->chart()->binLine(0);
        for (int column = 0; column < page->table()->model()->columnCount(); ++column)
            texts << page->table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    texts << window->duplicatesPage()->summary() << window->announcer()->lastSaid();
    const QAbstractItemModel* duplicates = window->duplicatesPage()->table()->model();
    for (int column = 0; column < duplicates->columnCount(); ++column)
        texts << duplicates->headerData(column, Qt::Horizontal).toString();
    expectAllMarked(QStringLiteral("digit tests"), texts);

    // A bin's menu, what its finding says, and the copied table's header.
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    expectAllMarked(QStringLiteral("digit tests menu"), menuItems([&] {
                        const QPoint at = chart->binRect(49 - 10).center();
                        QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
                        QApplication::sendEvent(chart, &event);
                    }));
    QSignalSpy found(digitTestsOf(form)->finder(), &BinFinder::stepped);
    Q_EMIT chart->binActivated(49 - 10);
    ASSERT_EQ(found.count(), 1);
    window->copyTable();
    expectAllMarked(QStringLiteral("digit tests findings and table"),
                    {found.at(0).at(0).toString(), QApplication::clipboard()->text().section(u'\n', 0, 0)});
}

// The Columns window: its title, notes, buttons, headers and words in the
// cells, and what it copies. The first line holds numbers, so the columns
// are named by the window ("Column 1") and no user text is in the way.
TEST_F(TranslationTest, TheColumnsWindowIsTranslatable)
{
    setText(*textBoxOf(form), QStringLiteral("12\t5\tx\n34\t7\ty\n"));
    QTest::keyClick(textBoxOf(form), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    auto* window = form.findChild<QWidget*>(QStringLiteral("ColumnsWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    textBoxOf(form)->replace(0, 0, QStringLiteral("9"));

    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    expectAllMarked(QStringLiteral("columns window"), texts);

    auto* table = window->findChild<QTableView*>(QStringLiteral("ColumnsTable"));
    QStringList cells;
    for (int field = 0; field < table->model()->columnCount(); ++field) {
        cells << table->model()->headerData(field, Qt::Horizontal).toString();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString text = table->model()->index(row, field).data().toString();
            if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
                cells << text;
            cells << table->model()->index(row, field).data(Qt::AccessibleTextRole).toString();
        }
    }
    cells.removeAll(QString());
    expectAllMarked(QStringLiteral("columns table"), cells);

    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList rows = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(rows.isEmpty());
    expectAllMarked(QStringLiteral("columns copy"), {rows.front()});
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    expectAllMarked(QStringLiteral("columns report"),
                    QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts));
}

// Each shipped language loads by its locale, with Qt's own catalogue for the
// message box's button, and every text of ours has a translation.
TEST(Translations, GermanFrenchAndSpanishLoadByLocaleAndAreComplete)
{
    struct Row {
        QLocale::Language language;
        const char* go;
        const char* noNumbers;
        const char* ok;
    };
    for (const Row& row : {Row{QLocale::German, "&Auswerten", "Keine Zahlen gefunden", "OK"},
                           Row{QLocale::French, "&Analyser", "Aucun nombre trouvé", "OK"},
                           Row{QLocale::Spanish, "&Analizar", "No se encontraron números", "Aceptar"}}) {
        SCOPED_TRACE(QLocale::languageToString(row.language).toStdString());
        QTranslator ours;
        QTranslator qts;
        ASSERT_TRUE(ours.load(QLocale(row.language), QStringLiteral("vorlind"), QStringLiteral("_"),
                              QStringLiteral(":/vorlind/translations")));
        ASSERT_TRUE(qts.load(QLocale(row.language), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QStringLiteral(":/vorlind/translations")));
        EXPECT_EQ(ours.translate("vorlind::Form1", "&Go"), QString::fromUtf8(row.go));
        EXPECT_EQ(ours.translate("vorlind::Form1", "No numbers found"), QString::fromUtf8(row.noNumbers));
        EXPECT_EQ(qts.translate("QPlatformTheme", "OK"), QString::fromUtf8(row.ok));
    }
    // Every text in the catalogues has its translation; the buttons' access
    // keys differ, and none takes C, which the window keeps for a command.
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        QFile catalogue(QStringLiteral(VORLIND_TRANSLATIONS_DIR "/vorlind_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&catalogue);
        QString source;
        QHash<QString, QString> translated;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                EXPECT_NE(xml.attributes().value(QStringLiteral("type")), u"unfinished") << source.toStdString();
                // A count's wording holds one form per plural, as child elements.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                EXPECT_FALSE(text.isEmpty()) << source.toStdString();
                translated.insert(source, text);
            }
        }
        ASSERT_TRUE(translated.contains(QStringLiteral("&Go")) && translated.contains(QStringLiteral("&Reset")));
        EXPECT_GE(translated.size(), 60);
        const auto accessKey = [](const QString& caption) { return caption.at(caption.indexOf(u'&') + 1).toUpper(); };
        const QChar go = accessKey(translated.value(QStringLiteral("&Go")));
        const QChar reset = accessKey(translated.value(QStringLiteral("&Reset")));
        EXPECT_NE(go, reset);
        EXPECT_NE(go, u'C');
        EXPECT_NE(reset, u'C');
        EXPECT_NE(accessKey(translated.value(QStringLiteral("Select &Column"))), u'C');
    }

    // No catalogue for a language we do not ship: the window stays English.
    QTranslator none;
    EXPECT_FALSE(none.load(QLocale(QLocale::Finnish), QStringLiteral("vorlind"), QStringLiteral("_"),
                           QStringLiteral(":/vorlind/translations")));
}

} // namespace
} // namespace vorlind
