/*
 * Presents the analysed columns through the Qt table model interface, one row for each column.
 * data picks by role between text, sortKey and sharesSaid, and headerData names the fields. text
 * formats figures with FitWording in the model's locale and leaves the figure cells empty for a
 * column with no numbers; sortKey returns plain numbers so a proxy sorts them as numbers.
 * setColumns replaces every row at once; the rows and the locale are the only state.
 */
#include "window/columns/columns_model.h"

#include "window/fit_wording.h"

#include <QList>

namespace vorlind {

namespace {

// Below this a chance is written as "< 0.001", as the verdict writes it.
constexpr double SmallestChanceWritten = 0.001;

[[nodiscard]] bool isFigure(int field)
{
    // True for Mad, Band, ChiSquareP and KolmogorovSmirnov, the fields from Mad to
    // KolmogorovSmirnov in the Field order; reordering the enum changes which fields count.
    return field >= ColumnsModel::Mad && field <= ColumnsModel::KolmogorovSmirnov;
}

} // namespace

ColumnsModel::ColumnsModel(QObject* parent, QLocale locale) : QAbstractTableModel(parent), locale_(std::move(locale))
{
}

void ColumnsModel::setColumns(std::vector<ColumnFigures> columns)
{
    // A reset rather than row inserts: views and the sorting proxy drop every old row and read the
    // new ones.
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

int ColumnsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

int ColumnsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QString ColumnsModel::name(const ColumnFigures& column) const
{
    // An empty header falls back to the column's number, "Column 3"; otherwise the header's bytes
    // are read as UTF-8.
    if (column.header.empty())
        return tr("Column %1").arg(column.number);
    return QString::fromUtf8(column.header.data(), static_cast<qsizetype>(column.header.size()));
}

QString ColumnsModel::verdictWord(ColumnVerdict verdict)
{
    switch (verdict) {
    case ColumnVerdict::NoNumbers:
        return tr("no numbers");
    case ColumnVerdict::Weak:
        return tr("weak", "the verdict on a column of fewer than 300 values");
    case ColumnVerdict::Consistent:
        return tr("consistent");
    case ColumnVerdict::Departs:
        return tr("departs");
    }
    // Reached only for a value outside the four verdicts, and gives an empty text.
    return {};
}

QString ColumnsModel::text(const ColumnFigures& column, int field) const
{
    const FitWording wording(locale_);
    const FitStatistics& fit = column.fit;
    // A column with no numbers gets an empty cell in every figure field but still shows its
    // number, name, count and verdict.
    if (isFigure(field) && !column.hasNumbers())
        return {};
    switch (field) {
    case Number:
        return locale_.toString(static_cast<qulonglong>(column.number));
    case Name:
        return name(column);
    case Values:
        return wording.count(column.tally.total);
    case Mad:
        return wording.decimal(fit.meanAbsoluteDeviation, 4);
    case Band:
        return wording.bandName(fit.band);
    case ChiSquareP:
        // A chance of 0.0004 shows as "< 0.001", with the bound in the locale's decimal format;
        // 0.25 shows with three decimals.
        return fit.chiSquarePValue < SmallestChanceWritten ? tr("< %1").arg(wording.decimal(SmallestChanceWritten, 3))
                                                           : wording.decimal(fit.chiSquarePValue, 3);
    case KolmogorovSmirnov:
        return wording.decimal(fit.kolmogorovSmirnov, 4);
    case Verdict:
        return verdictWord(column.verdict());
    case Weak:
        return column.hasNumbers() && column.weak() ? tr("weak", "fewer than 300 values") : QString();
    default:
        return {};
    }
}

QVariant ColumnsModel::sortKey(const ColumnFigures& column, int field) const
{
    // A column with no number has no figure: it sorts below every column
    // that has one, so it comes last when the worst come first.
    constexpr double None = -1;
    const FitStatistics& fit = column.fit;
    const bool has = column.hasNumbers();
    switch (field) {
    case Number:
        return static_cast<qulonglong>(column.number);
    case Name:
        return name(column);
    case Values:
        return static_cast<qlonglong>(column.tally.total);
    case Mad:
        return has ? fit.meanAbsoluteDeviation : None;
    case Band:
        // The band sorts by its enum value, and by -1 when there are no numbers.
        return has ? static_cast<int>(fit.band) : -1;
    // p = 0.02 gives the key 0.98 and p = 0.5 gives 0.5, so a descending sort puts 0.02 first; a
    // column with no numbers gets -1 and comes after both.
    case ChiSquareP:
        // Worst first is the smallest chance: sorted descending, the key is
        // how far below 1 the chance is.
        return has ? 1 - fit.chiSquarePValue : None;
    case KolmogorovSmirnov:
        return has ? fit.kolmogorovSmirnov : None;
    case Verdict:
        return static_cast<int>(column.verdict());
    case Weak:
        return has && column.weak() ? 1 : 0;
    case Shares:
        // The Shares cell has no figure of its own and sorts by MAD, as the window's default sort
        // does.
        return has ? fit.meanAbsoluteDeviation : None;
    default:
        return {};
    }
}

QString ColumnsModel::sharesSaid(const ColumnFigures& column) const
{
    if (!column.hasNumbers())
        return tr("no numbers");
    const FitWording wording(locale_);
    QStringList parts;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        parts.append(tr("%1: %2").arg(d).arg(wording.percent(column.fit.digits[d].observedShare)));
    return tr("Actual shares, digits 1 to 9: %1").arg(parts.join(QStringLiteral(", ")));
}

QVariant ColumnsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex above has made sure the row is within the rows, so the vector is indexed without
    // a further check.
    const ColumnFigures& column = columns_[static_cast<std::size_t>(index.row())];
    const int field = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(column, field);
    case Qt::AccessibleTextRole:
        // A screen reader hears the nine shares that the Shares cell draws.
        return field == Shares ? sharesSaid(column) : text(column, field);
    case Qt::ToolTipRole:
        if (field == Shares)
            return sharesSaid(column);
        if (field == Verdict || isFigure(field))
            return column.hasNumbers() ? FitWording(locale_).verdict(column.fit) : tr("no numbers");
        return {};
    case Qt::TextAlignmentRole:
        if (field == Name || field == Band || field == Verdict || field == Weak)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case SortRole:
        return sortKey(column, field);
    case SharesRole: {
        QList<double> shares;
        if (column.hasNumbers()) {
            for (int d = FirstDigit; d <= LastDigit; ++d)
                shares.append(column.fit.digits[d].observedShare);
        }
        // The list is empty for a column with no numbers.
        return QVariant::fromValue(shares);
    }
    case CellIndexRole:
        // Numbers count from 1 and cell indexes from 0: column 3 is cell 2.
        return static_cast<qulonglong>(column.number - 1);
    default:
        return {};
    }
}

QVariant ColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles get the base class's defaults.
    if (orientation == Qt::Vertical || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return tr("No.", "the column's number");
    case Name:
        return tr("Name");
    case Values:
        return tr("Values");
    case Mad:
        return tr("MAD");
    case Band:
        return tr("Band");
    case ChiSquareP:
        return tr("Chi-square p");
    case KolmogorovSmirnov:
        return tr("Kolmogorov-Smirnov");
    case Verdict:
        return tr("Verdict");
    case Weak:
        return tr("Weak", "the header of the mark on columns of fewer than 300 values");
    case Shares:
        return tr("Shares");
    default:
        return {};
    }
}

} // namespace vorlind
