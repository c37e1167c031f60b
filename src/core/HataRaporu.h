#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/VeriHatasi.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString GenelHataMetni =
    QStringLiteral("Hatalı Veri Girişi Algılandı. Lütfen Verilerinizi Kontrol Ediniz.");
inline const QString HataBasligi = QStringLiteral("Belirtilen Hata Algılandı : ");

// Shows the error table's text for the number (" 1004", "-2147467259"); silent while the
// program shuts down.
void HATAGOSTER(const QString& numara);
void HATAGOSTER(const VeriHatasi& hata);

inline const QString BaglantiKoptuKaydedilmedi = QStringLiteral(
    "Veri tabanı sunucusuyla bağlantı kesildi; belge kaydedilmedi. Girdikleriniz pencerede "
    "duruyor: bağlantı düzelince yeniden kaydedebilirsiniz.");

// A save that failed on `db`: a lost connection (the server did not answer, or the transaction
// could not even be rolled back and the connection was dropped) says that nothing was saved;
// any other error as HATAGOSTER shows it.
void kayitHatasiGoster(const VeriHatasi& hata, const QSqlDatabase& db);

// A window's save or delete on the company connection of the login: the refusal `is` answers
// is shown, a data error as kayitHatasiGoster shows it. True when `is` went through; the
// window keeps what was typed otherwise.
bool kayitBasarili(const std::function<std::optional<QString>(const QSqlDatabase&)>& is);
// The same on another database: the system database the administration windows write, or a
// company's own database other than the login's.
bool kayitBasarili(const VeritabaniAdresi& adres, VeritabaniTuru tur,
                   const std::function<std::optional<QString>(const QSqlDatabase&)>& is);

// Replaces every apostrophe by a blank. For stored and shown text only: statements take
// outside text as bound values.
QString TIRNAKTEMIZLE(const QString& metin);

}  // namespace onm
