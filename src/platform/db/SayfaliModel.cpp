#include "platform/db/SayfaliModel.h"

#include "platform/db/VeriHatasi.h"

namespace onm {

SayfaliModel::SayfaliModel(QObject* ust) : QAbstractTableModel(ust) {}

void SayfaliModel::yukle(Okuyucu okuyucu) {
    beginResetModel();
    okuyucu_ = std::move(okuyucu);
    satirlar_.clear();
    sutunlar_ = 0;
    okunan_ = 0;
    son_ = true;
    try {
        Sayfa ilk = okuyucu_(0);
        satirlar_ = std::move(ilk.satirlar);
        sutunlar_ = ilk.sutunlar;
        okunan_ = ilk.okunan;
        son_ = ilk.son;
    } catch (...) {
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
        basliklar_.resize(bolum + 1);
    }
    basliklar_[bolum] = deger.toString();
    emit headerDataChanged(yon, bolum, bolum);
    return true;
}

bool SayfaliModel::canFetchMore(const QModelIndex& ust) const {
    return !ust.isValid() && !son_;
}

void SayfaliModel::fetchMore(const QModelIndex& ust) {
    if (!canFetchMore(ust)) {
        return;
    }
    Sayfa sayfa;
    try {
        sayfa = okuyucu_(okunan_);
    } catch (const VeriHatasi& hata) {
        // The rows read so far stay; the list ends where the read failed.
        son_ = true;
        if (bildirici_) {
            bildirici_(hata);
        }
        return;
    }
    okunan_ += sayfa.okunan;
    son_ = sayfa.son;
    if (sayfa.satirlar.isEmpty()) {
        return;
    }
    const int ilk = static_cast<int>(satirlar_.size());
    beginInsertRows({}, ilk, ilk + static_cast<int>(sayfa.satirlar.size()) - 1);
    satirlar_.append(std::move(sayfa.satirlar));
    endInsertRows();
}

}  // namespace onm
