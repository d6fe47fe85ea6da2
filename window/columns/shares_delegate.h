#pragma once

#include <QStyledItemDelegate>

namespace vorlind {

// The Columns table's small picture: for digits 1 to 9, the share the law
// expects (cyan) beside the column's actual share (salmon), as the main
// chart pairs its bars, so a departing column shows at a glance. It paints
// from ColumnsModel::SharesRole; outlines and the baseline take the
// palette's text colour, so the picture reads on dark themes too. A column
// with no number has no picture.
class SharesDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vorlind
