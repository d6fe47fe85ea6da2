// The Columns table's model, without a window: a table's text in, one row a
// column out, with its figures written for the user's locale and keys that
// sort as the figures do.
#include "window/columns/columns_model.h"
#include "window/columns/text_columns.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <vector>

namespace vorlind {
namespace {

// 1,000 lines: the first column in the law's proportions, the second
// always 9, the third words.
QString ledger()
{
    // The header line names the columns Amount, Code and Note.
    QString text = QStringLiteral("Amount\tCode\tNote\n");
    // Counts per mille that sum to 1,000: 301 + 176 + 125 + 97 + 79 + 67 + 58 + 51 + 46.
    const int lawful[] = {301, 176, 125, 97, 79, 67, 58, 51, 46};
    for (int d = 1; d <= 9; ++d) {
        // Each line is "d0.5", 9, paid. With d = 3 the amount is 30.5, so its first digit is 3.
        for (int n = 0; n < lawful[d - 1]; ++n)
            text += QString::number(d) + QStringLiteral("0.5\t9\tpaid\n");
    }
    return text;
}

// When the role gives no value, toString returns an empty string, which is what the "no figures"
// checks compare against.
QString cell(const QAbstractItemModel& model, int row, int field, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, field), role).toString();
}

struct ColumnsModelTest : ::testing::Test {
    // The model has no parent and a fixed United States English locale, so figures such as "1,000"
    // do not depend on the machine's settings.
    ColumnsModel model{nullptr, QLocale(QLocale::English, QLocale::UnitedStates)};
    // The tester checks the model's structure after every change. Fatal ends the run at the first
    // broken rule.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ColumnsModelTest, ARowAColumnWithItsFigures)
{
    // The first line gives the names, and each later line adds a value to each column.
    model.setColumns(columnsOfText(ledger()).columns);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), ColumnsModel::FieldCount);

    EXPECT_EQ(cell(model, 0, ColumnsModel::Number), "1");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Name), "Amount");
    // "1,000" uses the comma that groups thousands in the United States locale.
    EXPECT_EQ(cell(model, 0, ColumnsModel::Values), "1,000");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Band), "close conformity");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Verdict), "consistent");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Weak), "");

    EXPECT_EQ(cell(model, 1, ColumnsModel::Name), "Code");
    EXPECT_EQ(cell(model, 1, ColumnsModel::Band), "nonconformity");
    EXPECT_EQ(cell(model, 1, ColumnsModel::ChiSquareP), "< 0.001");
    EXPECT_EQ(cell(model, 1, ColumnsModel::Verdict), "departs");
    // CellIndexRole gives the column's place in the text, counting from 0: Code is second, so 1.
    EXPECT_EQ(model.data(model.index(1, 0), ColumnsModel::CellIndexRole).toInt(), 1);

    // A column with no number shows no figures.
    EXPECT_EQ(cell(model, 2, ColumnsModel::Values), "0");
    // A column without numbers shows an empty cell rather than a zero.
    EXPECT_EQ(cell(model, 2, ColumnsModel::Mad), "");
    EXPECT_EQ(cell(model, 2, ColumnsModel::Verdict), "no numbers");
    EXPECT_TRUE(
        model.data(model.index(2, ColumnsModel::Shares), ColumnsModel::SharesRole).value<QList<double>>().isEmpty());
}

TEST_F(ColumnsModelTest, FewValuesAreWeakAndUnnamedColumnsAreNumbered)
{
    // The first line, "2024", is a number, so it is read as data and not as names. The columns
    // take numbered names, and Amount's two values are 2024 and 17.
    model.setColumns(columnsOfText(QStringLiteral("2024\tQ1\n17\t5\n")).columns);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(cell(model, 0, ColumnsModel::Name), "Column 1");
    EXPECT_EQ(cell(model, 1, ColumnsModel::Name), "Column 2");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Values), "2");
    // Two values are too few for a verdict, so the column is marked weak in both fields.
    EXPECT_EQ(cell(model, 0, ColumnsModel::Verdict), "weak");
    EXPECT_EQ(cell(model, 0, ColumnsModel::Weak), "weak");
}

// The nine shares for the picture, and said for a screen reader.
TEST_F(ColumnsModelTest, SharesForThePictureAndTheScreenReader)
{
    model.setColumns(columnsOfText(ledger()).columns);
    const QList<double> shares =
        model.data(model.index(1, ColumnsModel::Shares), ColumnsModel::SharesRole).value<QList<double>>();
    // There is one share for each digit from 1 to 9. Code always leads with 9, so index 8 holds
    // 1.0 and index 0 holds 0.
    ASSERT_EQ(shares.size(), 9);
    EXPECT_EQ(shares[8], 1.0);
    EXPECT_EQ(shares[0], 0.0);
    // The display text is empty because the cell is drawn as a picture. Its words are given
    // through AccessibleTextRole instead.
    EXPECT_EQ(cell(model, 0, ColumnsModel::Shares), "");
    // Each percentage is the ledger's count over 1,000: 301 gives 30.1 %.
    EXPECT_EQ(cell(model, 0, ColumnsModel::Shares, Qt::AccessibleTextRole),
              "Actual shares, digits 1 to 9: 1: 30.1 %, 2: 17.6 %, 3: 12.5 %, 4: 9.7 %, 5: 7.9 %, 6: 6.7 %, "
              "7: 5.8 %, 8: 5.1 %, 9: 4.6 %");
    EXPECT_EQ(model.headerData(ColumnsModel::Mad, Qt::Horizontal).toString(), "MAD");
    EXPECT_EQ(model.headerData(ColumnsModel::ChiSquareP, Qt::Horizontal).toString(), "Chi-square p");
}

// Sorted by MAD, worst first, as the window opens: the column of nines, the
// lawful one, then the one with no number.
TEST_F(ColumnsModelTest, SortsWorstFirstWithNoNumbersLast)
{
    model.setColumns(columnsOfText(ledger()).columns);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // The proxy sorts by SortRole keys and not by display strings, so "1,000" and "< 0.001" sort
    // by their values.
    proxy.setSortRole(ColumnsModel::SortRole);
    const auto order = [&](int field) {
        proxy.sort(field, Qt::DescendingOrder);
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.append(cell(proxy, row, ColumnsModel::Name));
        return names;
    };
    // Note has no MAD, yet it comes last even in descending order, so its key sorts below any
    // figure.
    EXPECT_EQ(order(ColumnsModel::Mad), QStringList({"Code", "Amount", "Note"}));
    // In descending order on the p column, Code's smallest p still comes first, so this key runs
    // opposite to p itself.
    EXPECT_EQ(order(ColumnsModel::ChiSquareP), QStringList({"Code", "Amount", "Note"}));
    // Names in descending order: Note, Code, Amount.
    EXPECT_EQ(order(ColumnsModel::Name), QStringList({"Note", "Code", "Amount"}));
    proxy.sort(ColumnsModel::Number, Qt::AscendingOrder);
    // In ascending order of number, Note, the text's third column, comes third.
    EXPECT_EQ(cell(proxy, 2, ColumnsModel::Name), "Note");
}

TEST_F(ColumnsModelTest, FiguresInTheUsersNumberFormat)
{
    // In the German locale, "." groups thousands and "," marks decimals.
    ColumnsModel german(nullptr, QLocale(QLocale::German, QLocale::Germany));
    german.setColumns(columnsOfText(ledger()).columns);
    EXPECT_EQ(cell(german, 0, ColumnsModel::Values), "1.000");
    EXPECT_TRUE(cell(german, 1, ColumnsModel::Mad).startsWith("0,"));
}

TEST(TextColumns, ATextWithoutTabsHasNoColumns)
{
    // Spaces and newlines alone give no cells; one tab anywhere is enough.
    EXPECT_FALSE(columnsOfText(QStringLiteral("1 2 3\n4 5 6")).hasCells);
    EXPECT_TRUE(columnsOfText(QStringLiteral("1 2 3\n4\t5 6")).hasCells);
}

TEST(TextColumns, ProgressReachesTheEnd)
{
    std::vector<double> heard;
    // 600 copies give 600,000 data lines and 600 header lines, more text than one piece holds.
    const QString text = ledger().repeated(600); // past one piece
    // A callback that returns true lets the reading go on.
    const TextColumns table = columnsOfText(text, [&heard](double share) {
        heard.push_back(share);
        return true;
    });
    ASSERT_GE(heard.size(), 2U);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), 1.0);
    ASSERT_EQ(table.columns.size(), 3U);
    // Each copy adds 1,000 values to Amount. The repeated "Amount" header lines hold no digit, so
    // 600 × 1,000 = 600,000.
    EXPECT_EQ(table.columns[0].tally.total, 600'000);
}

// A cancel stops the reading at the next piece, not at the text's end.
TEST(TextColumns, StopsWhenProgressSaysSo)
{
    int heard = 0;
    // Returning false at the first report cancels the reading.
    const TextColumns table = columnsOfText(ledger().repeated(600), [&heard](double) {
        ++heard;
        return false;
    });
    // The callback was heard once, so no further piece was read.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(table.hasCells);
    EXPECT_TRUE(table.columns.empty());
}

} // namespace
} // namespace vorlind
