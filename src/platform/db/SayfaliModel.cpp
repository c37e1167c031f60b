/*
 * Feeds a table view from a reader function that is called again with a growing offset. yukle
 * replaces the list and takes the column count from the first page; after that the view's
 * canFetchMore and fetchMore draw further pages through the pager and append them. Headings are
 * kept apart from the rows and survive a new yukle.
 */
#include "platform/db/SayfaliModel.h"

#include "platform/db/VeriHatasi.h"

namespace onm {

SayfaliModel::Sayfa SayfaliModel::Sayfalayici::baslat(Okuyucu okuyucu) {
    // Read before any member changes, so a throwing reader leaves the pager's state alone.
    Sayfa ilk = okuyucu(0);
    okuyucu_ = std::move(okuyucu);
    okunan_ = ilk.okunan;
    son_ = ilk.son;
    return ilk;
}

std::optional<SayfaliModel::Sayfa> SayfaliModel::Sayfalayici::sonraki(
    const std::function<void(const VeriHatasi&)>& hata) {
    if (bitti()) {
        return std::nullopt;
    }
    try {
        Sayfa sayfa = okuyucu_(okunan_);
        // Units are added, not rows: if 50 units gave 120 rows, the next page is asked for from
        // 50.
        okunan_ += sayfa.okunan;
        son_ = sayfa.son;
        return sayfa;
    } catch (const VeriHatasi& h) {
        // The rows read so far stay; the list ends where the read failed.
        son_ = true;
        // The list has already ended here, so a handler that makes the view ask again does not
        // repeat the failed read.
        if (hata) {
            hata(h);
        }
        return std::nullopt;
    }
}

SayfaliModel::SayfaliModel(QObject* ust) : QAbstractTableModel(ust) {}

void SayfaliModel::yukle(Okuyucu okuyucu) {
    beginResetModel();
    // Dropping the old reader first means that a failed first page leaves nothing for fetchMore to
    // continue.
    sayfalayici_ = {};
    satirlar_.clear();
    sutunlar_ = 0;
    try {
        Sayfa ilk = sayfalayici_.baslat(std::move(okuyucu));
        satirlar_ = std::move(ilk.satirlar);
        sutunlar_ = ilk.sutunlar;
    } catch (...) {
        // A begun reset must be ended on the error path too, or attached views would stay waiting
        // for it.
        endResetModel();
        throw;
    }
    endResetModel();
}

void SayfaliModel::hataBildiricisi(std::function<void(const VeriHatasi&)> bildirici) {
    bildirici_ = std::move(bildirici);
}

int SayfaliModel::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(satirlar_.size());
}

int SayfaliModel::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : sutunlar_;
}

QVariant SayfaliModel::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole) ||
        i.row() >= satirlar_.size()) {
        return {};
    }
    return satirlar_[i.row()].value(i.column());
}

QVariant SayfaliModel::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum < basliklar_.size() &&
        !basliklar_[bolum].isNull()) {
        return basliklar_[bolum];
    }
    return QAbstractTableModel::headerData(bolum, yon, rol);
}

bool SayfaliModel::setHeaderData(int bolum, Qt::Orientation yon, const QVariant& deger, int rol) {
    if (yon != Qt::Horizontal || bolum < 0 || (rol != Qt::EditRole && rol != Qt::DisplayRole)) {
        return false;
    }
    if (basliklar_.size() <= bolum) {
        // Sections skipped over get null headings, for which headerData falls back to the base
        // class's numbering.
        basliklar_.resize(bolum + 1);
    }
    basliklar_[bolum] = deger.toString();
    emit headerDataChanged(yon, bolum, bolum);
    return true;
}

bool SayfaliModel::canFetchMore(const QModelIndex& ust) const {
    return !ust.isValid() && !sayfalayici_.bitti();
}

void SayfaliModel::fetchMore(const QModelIndex& ust) {
    if (ust.isValid()) {
        return;
    }
    std::optional<Sayfa> sayfa = sayfalayici_.sonraki(bildirici_);
    if (!sayfa || sayfa->satirlar.isEmpty()) {
        return;
    }
    const int ilk = static_cast<int>(satirlar_.size());
    // The last index is inclusive: 50 rows held and 20 new ones give 50 to 69. An empty page has
    // returned above, as it has no such range.
    beginInsertRows({}, ilk, ilk + static_cast<int>(sayfa->satirlar.size()) - 1);
    satirlar_.append(std::move(sayfa->satirlar));
    endInsertRows();
}

}  // namespace onm
