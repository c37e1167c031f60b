#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "platform/db/Sorgu.h"

namespace onm {

// A statement being built with its bound values in order.
struct SorguParcasi {
    QString sql;
    QVariantList degerler;

    SorguParcasi& operator+=(const QString& metin) {
        sql += metin;
        return *this;
    }
    void ekle(const QString& metin, const QVariant& deger) {
        sql += metin;
        degerler << deger;
    }
    Sorgu sorgu(const QSqlDatabase& db) const {
        Sorgu s(db, sql);
        for (const QVariant& d : degerler) {
            s.bagla(d);
        }
        return s;
    }
};

}  // namespace onm
