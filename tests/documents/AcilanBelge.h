#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaYukleme.h"

namespace onm::test {

// A stored document of number `no` as its window opens it, through its loader `yukle` (the
// invoice's, the note's, the order's): the instalment tick follows whether a plan is stored. An
// empty model, and a failure, where none stands.
template <typename Yukle>
EvrakModeli acilanBelge(Yukle yukle, const QSqlDatabase& db, const QString& no) {
    EvrakModeli m;
    FaturaYuklemeIstegi istek;
    istek.evrakNo = no;
    istek.maskeler = m.maskeler;
    std::optional<YuklenenFatura> y = yukle(db, istek);
    if (!y) {
        ADD_FAILURE() << "no document " << no.toStdString();
        return m;
    }
    m.baslik = y->baslik;
    m.secenekler = y->secenekler;
    m.secenekler.taksitli = y->taksitVar;
    m.kalemleriYukle(std::move(y->kalemler));
    return m;
}

}  // namespace onm::test
