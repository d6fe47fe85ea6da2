#pragma once

// The Columns window: every tab-separated column of the text in the box at
// once, one row a column with its figures and a small picture of its shares
// against the law, worst first, so the user sees in one look which column
// departs.
//
//   text      the text box's text, shared, read on a thread of its own
//             (columnsOfText: one pass over every column) with a progress
//             dialog once it takes longer than a moment
//   → model   ColumnsModel: a row a column, its figures in the user's words
//   → view    a QTableView over a QSortFilterProxyModel sorted on
//             ColumnsModel::SortRole (MAD, worst first, to begin with); the
//             shares drawn by SharesDelegate
//
// It reads the text box and never writes to it. The user's choice of a row
// (Enter, a double-click) goes out as columnChosen(cell index), which the
// main window wires to selecting and analysing that column. An edit to the
// text leaves the table as it was with a note that it is of the text before;
// F5 analyses again. Copy Table, Save Table As..., Copy Report and Save
// Report As... keep the table in the order shown.

#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>

class QAction;
class QLabel;
class QProgressDialog;
class QSortFilterProxyModel;
class QTableView;
class QThread;

namespace vorlind {

class Announcer;
class ColumnsModel;
struct TextColumns;

namespace textbox {
class TextBox;
} // namespace textbox

class ColumnsWindow : public QWidget {
    Q_OBJECT

public:
    // Reads `text`; a window of its own over `owner`.
    ColumnsWindow(const textbox::TextBox* text, QWidget* owner);
    ~ColumnsWindow() override;

    ColumnsWindow(const ColumnsWindow&) = delete;
    ColumnsWindow& operator=(const ColumnsWindow&) = delete;

    // Analyse Every Column: the text's columns into the table, and the
    // window shown and raised. A text with no tab says so over the owner and
    // opens nothing.
    void analyseText();
    [[nodiscard]] bool isAnalysing() const noexcept { return reader_ != nullptr; }

    [[nodiscard]] QTableView* table() const noexcept { return table_; }
    // The texts Copy Table and Copy Report give, in the order shown.
    [[nodiscard]] QString tableText() const;
    [[nodiscard]] QString reportText() const;

Q_SIGNALS:
    // The user chose the column with this cell index (0 the first) to be
    // selected and analysed in the main window.
    void columnChosen(qsizetype cellIndex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOutControls();
    void addCommands();
    void finishAnalysis();
    void showColumns(TextColumns columns);
    void textChanged();
    void chooseRow(const QModelIndex& index);
    void copyTable();
    void copyReport();
    void saveTableAs();
    void saveReportAs();
    void saveWhole(const QString& path, const QByteArray& bytes, const QString& what);
    [[nodiscard]] QString askPath(const QString& title, const QString& name, const QString& filter);

    const textbox::TextBox* text_;
    QWidget* owner_;
    ColumnsModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* staleNote_ = nullptr;
    QLabel* summary_ = nullptr;
    Announcer* announcer_ = nullptr;
    QString folder_;     // where the last file was saved
    bool sized_ = false; // the size remembered, or made to fit the first table

    // The analysis under way, off the event thread.
    QThread* reader_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::unique_ptr<TextColumns> result_;
    quint64 readingRevision_ = 0;
    quint64 shownRevision_ = 0;
};

} // namespace vorlind
