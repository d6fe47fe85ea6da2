/*
 * Builds the help dialog: an HTML page of keys and what the figures mean, in a text browser above
 * a Close button. showFor reuses a HelpWindow that is already a direct child of the owner, or
 * creates one, then shows it and brings it to the front. The page is assembled from translated
 * strings. Key names are written in the platform's native text and HTML-escaped. The Go and Reset
 * keys are taken from the same translated captions the form's buttons use, so the page follows a
 * translation of their mnemonics.
 */
#include "window/help/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace vorlind {

namespace {

// A key as the platform writes it, in the user's language ("Strg+O").
QString keyText(const QKeySequence& key)
{
    // Escaped here because row inserts its keys column as is.
    return key.toString(QKeySequence::NativeText).toHtmlEscaped();
}

// A button of the window, by its caption in the user's language: its key
// follows the caption ("&Auswerten" is Alt+A), and so does its name.
struct Button {
    QString key;
    QString name;
};
// Translated in the "vorlind::Form1" context so the caption matches the form's button.
// QKeySequence::mnemonic yields Alt plus the letter after the '&'; a caption with no '&' gives an
// empty sequence and so an empty key cell.
Button button(const char* caption)
{
    const QString translated = QCoreApplication::translate("vorlind::Form1", caption);
    QString name = translated;
    name.remove(u'&');
    return {keyText(QKeySequence::mnemonic(translated)), name};
}

// The keys column goes in as given, since callers pass text that keyText has already escaped, and
// only the description is escaped here. The first column takes about a third of the table's width.
QString row(const QString& keys, const QString& what)
{
    return QStringLiteral("<tr><td width=\"34%\" style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
        .arg(keys, what.toHtmlEscaped());
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Help")); // Qt adds " — Vorlind"
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setAccessibleName(tr("Keys and figures"));
    text->setHtml(page());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Closing only hides the dialog; it stays the owner's child, which is how showFor finds it
    // again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Room for the keys' table without scrolling sideways, in the font's units.
    const int line = fontMetrics().height();
    // Sized in lines of the dialog's font; a 16-pixel line gives 608 by 544 pixels.
    resize(38 * line, 34 * line);
}

void HelpWindow::showFor(QWidget* owner)
{
    // Only a direct child of this owner is reused, and any object name matches. The owner must not
    // be null.
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (help == nullptr)
        help = new HelpWindow(owner);
    help->show();
    // raise and activateWindow bring a window that is already open back to the front.
    help->raise();
    help->activateWindow();
}

QString HelpWindow::page()
{
    const auto ctrl = [](Qt::Key key) { return keyText(QKeySequence(Qt::CTRL | key)); };
    const auto ctrlShift = [](Qt::Key key) { return keyText(QKeySequence(Qt::CTRL | Qt::SHIFT | key)); };
    const QString slash = QStringLiteral(" / ");

    // The version is inserted into the translated title before the whole title is escaped.
    QString html =
        QStringLiteral("<h2>%1</h2>").arg(tr("Vorlind %1").arg(QCoreApplication::applicationVersion()).toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                .arg(tr("Paste text and press Go: every number's first digit other than zero is counted, and the "
                        "chart sets how often each digit 1 to 9 leads beside the share the logarithmic "
                        "first-digit law expects.")
                         .toHtmlEscaped());

    html += QStringLiteral("<h3>%1</h3><table>").arg(tr("Keys").toHtmlEscaped());
    // QT_TRANSLATE_NOOP only marks the captions for extraction; button translates them at run
    // time.
    const Button go = button(QT_TRANSLATE_NOOP("vorlind::Form1", "&Go"));
    const Button reset = button(QT_TRANSLATE_NOOP("vorlind::Form1", "&Reset"));
    html += row(go.key, tr("%1: analyse the whole text").arg(go.name));
    html += row(reset.key, tr("%1: empty the text box").arg(reset.name));
    html += row(ctrlShift(Qt::Key_G), tr("Analyse the selection or the selected column only"));
    html += row(keyText(QKeySequence(Qt::ALT | Qt::Key_C)), tr("Select the column of the cell at the cursor"));
    html += row(ctrl(Qt::Key_O), tr("Open a file"));
    html += row(ctrlShift(Qt::Key_V), tr("Paste as Table: the clipboard's text read as comma-separated cells"));
    html += row(ctrl(Qt::Key_Z), tr("Undo"));
    // One row covers the digits 1 to 9, shown as Ctrl+1 ... Ctrl+9.
    html += row(ctrl(Qt::Key_1) + QStringLiteral(" ... ") + ctrl(Qt::Key_9),
                tr("Find the next number leading with that digit"));
    html += row(keyText(QKeySequence(Qt::Key_F3)) + slash + keyText(QKeySequence(Qt::SHIFT | Qt::Key_F3)),
                tr("The next or the previous number leading with the digit found"));
    html += row(keyText(QKeySequence(Qt::Key_Tab)), tr("On to the chart, once it is drawn"));
    html += row(tr("Left, Right, Home, End"), tr("On the chart: from digit to digit"));
    html += row(tr("Enter, Space"), tr("On the chart: find the digit's first number"));
    html += row(keyText(QKeySequence(Qt::SHIFT | Qt::Key_F10)) + slash + tr("Menu key"), tr("The chart's menu"));
    html += row(ctrlShift(Qt::Key_C), tr("Copy the chart as a picture and its figures as a table"));
    html += row(ctrl(Qt::Key_S) + slash + ctrlShift(Qt::Key_S) + slash + ctrlShift(Qt::Key_R),
                tr("Save the chart, the table or the report"));
    html += row(ctrl(Qt::Key_Plus) + slash + ctrl(Qt::Key_Minus) + slash + ctrl(Qt::Key_0),
                tr("Zoom in, zoom out, the desktop's size"));
    html += row(keyText(QKeySequence(Qt::Key_F1)), tr("This help"));
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h3>%1</h3><ul>").arg(tr("What the figures mean").toHtmlEscaped());
    // The expected shares follow log10(1 + 1/d): for d = 1 it is 0.301 and for d = 9 it is 0.0458,
    // the 30.1 % and 4.6 % quoted.
    const QString figures[] = {
        tr("Actual: the share of the values that lead with the digit. Expected: the share the law expects, "
           "log10(1 + 1/d), 30.1 % for 1 down to 4.6 % for 9."),
        tr("z: how many standard errors the digit's count lies from the expected count; beyond 1.96 either way "
           "it is marked, a gap that chance alone gives one time in twenty."),
        tr("MAD, the mean absolute deviation of the nine shares: up to 0.006 close conformity, up to 0.012 "
           "acceptable, up to 0.015 marginal, above that nonconformity."),
        tr("Chi-square with 8 degrees of freedom, and its p: how likely a difference this large is if the "
           "numbers follow the law. A small p says they do not."),
        tr("Kolmogorov-Smirnov: the largest gap between the running totals of the actual and expected shares, "
           "against its 5 % critical value 1.36 / sqrt(N)."),
        tr("With fewer than 300 values every verdict is weak: the chart says so."),
    };
    for (const QString& figure : figures)
        html += QStringLiteral("<li>%1</li>").arg(figure.toHtmlEscaped());
    html += QStringLiteral("</ul>");
    // Returned as one HTML string for the browser's setHtml.
    return html;
}

} // namespace vorlind
