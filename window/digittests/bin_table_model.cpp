/*
 * Two flat table models feed the Digit Tests window. BinTableModel shows one row per bin of a
 * BinFit, and DuplicatesModel shows one row per number of a Duplicates. Each model is replaced
 * whole through its setter. Both return numbers worded by FitWording for display. SortRole gives
 * the raw values, so a sorting proxy orders rows numerically rather than by their text.
 */
#include "window/digittests/bin_table_model.h"

#include "report/fit_wording.h"

namespace vorlind {

namespace {

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;
// This is an int while RightAligned is converted with toInt(), so both branches of the alignment
// ternary have the same type.
constexpr int CentreAligned = Qt::AlignCenter;

} // namespace

void BinTableModel::setFit(BinFit fit)
{
    // The reset lets views drop their old indexes, since the new fit may hold a different number
    // of bins.
    beginResetModel();
    fit_ = std::move(fit);
    endResetModel();
}

int BinTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the model flat.
    return parent.isValid() ? 0 : static_cast<int>(fit_.bins.size());
}

int BinTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BinTableModel::data(const QModelIndex& index, int role) const
{
    // A row past the bins gives no data rather than reading outside fit_.bins.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The row is the bin's position counted from 0, and binLabel turns it into the label for this
    // test.
    const int bin = index.row();
    const DigitFit& d = fit_.bins[static_cast<std::size_t>(bin)];
    // Raw values sort correctly where text would not. For example, "987" sorts after "1234" as
    // text, but 987 sorts before 1234 as a number.
    if (role == SortRole) {
        switch (index.column()) {
        case BinColumn:
            return bin;
        case CountColumn:
            return static_cast<qlonglong>(d.count);
        case ActualColumn:
            return d.observedShare;
        case ExpectedColumn:
            return d.expectedShare;
        case ZColumn:
            // The signed z keeps bins below and above expectation at opposite ends of the sort.
            return d.signedZ();
        case FlagColumn:
            // Flags sort as 1 or 0, so the bins that stand out group together.
            return d.standsOut() ? 1 : 0;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == BinColumn || index.column() == FlagColumn ? CentreAligned : RightAligned.toInt();
    if (role != Qt::DisplayRole)
        return {};
    const FitWording words;
    switch (index.column()) {
    case BinColumn:
        return QString::fromStdString(binLabel(fit_.test, bin));
    case CountColumn:
        return words.count(d.count);
    case ActualColumn:
        // Shares are fractions shown as percentages: 0.1234 is displayed as 12.34.
        return words.decimal(d.observedShare * 100, 2);
    case ExpectedColumn:
        return words.decimal(d.expectedShare * 100, 2);
    case ZColumn:
        return words.signedZ(d);
    case FlagColumn:
        return d.standsOut() ? tr("stands out") : QString();
    default:
        return {};
    }
}

QVariant BinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case BinColumn:
        return tr("Bin");
    case CountColumn:
        return tr("Count");
    case ActualColumn:
        return tr("Actual %");
    case ExpectedColumn:
        return tr("Expected %");
    case ZColumn:
        return tr("z");
    case FlagColumn:
        return tr("Flag");
    default:
        return {};
    }
}

void DuplicatesModel::setDuplicates(Duplicates duplicates)
{
    beginResetModel();
    duplicates_ = std::move(duplicates);
    endResetModel();
}

int DuplicatesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(duplicates_.numbers.size());
}

int DuplicatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DuplicatesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DuplicatedNumber& number = duplicates_.numbers[static_cast<std::size_t>(index.row())];
    // A total of zero gives a share of 0 instead of dividing by zero. A count of 3 out of 200
    // gives 0.015, shown as 1.500.
    const double share =
        duplicates_.total > 0 ? static_cast<double>(number.count) / static_cast<double>(duplicates_.total) : 0;
    if (role == SortRole) {
        switch (index.column()) {
        case NumberColumn:
            // Sorting the Number column by row keeps the numbers in the order Duplicates lists
            // them, instead of comparing their text.
            return index.row(); // the order the numbers are listed in
        case CountColumn:
            return static_cast<qlonglong>(number.count);
        case ShareColumn:
            return share;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return RightAligned.toInt();
    if (role != Qt::DisplayRole)
        return {};
    const FitWording words;
    switch (index.column()) {
    case NumberColumn:
        return QString::fromStdString(number.number);
    case CountColumn:
        return words.count(number.count);
    case ShareColumn:
        return words.decimal(share * 100, 3);
    default:
        return {};
    }
}

QVariant DuplicatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("Number");
    case CountColumn:
        return tr("Count");
    case ShareColumn:
        return tr("Share %");
    default:
        return {};
    }
}

} // namespace vorlind
