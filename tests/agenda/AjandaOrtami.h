#pragma once

#include <QDate>
#include <QDateTime>

#include "agenda/AjandaIslemleri.h"
#include "cash/KasaOrtami.h"

namespace onm::test {

// The company of the cash tests with the users of the agenda: 001 (administrator, logged in),
// 007 and 010 active, 009 no longer active.
class AjandaTesti : public KasaTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // An entry saved through the engine; its number.
    qlonglong girdi(const QDate& bas, const QDate& bit, const QString& saat, const QString& bitSaat,
                    const QString& kullanicilar,
                    const QString& baslik = QStringLiteral("Toplantı"));
    // "DD.MM.YYYY hh:mm".
    static QDateTime an(const QString& metin);
    // The logged-in user becomes `kod` with these rights on the key (no administrator).
    void kullaniciOl(const QString& kod, const QString& anahtar, int okuma, int yazma);

    QSqlDatabase sistemDb;
};

}  // namespace onm::test
