/*
 * Joins the window's buttons to the posting engine: each function gives the window a message and a
 * callback, and the callback runs the engine on the connection it receives, in the active user's
 * name.
 */
#include "documents/dispatch/IrsaliyeKaydi.h"

#include <QComboBox>

#include "core/Oturum.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/dispatch/IrsaliyeMotoru.h"

namespace onm {

bool IRSALIYEKAYDET(IRSALIYE& irsaliye) {
    return irsaliye.belgeyiKaydet(
        IrsaliyeMesaji::NumaraYok,
        [](const QSqlDatabase& db, EvrakModeli& m) {
            return irsaliyeKaydet(db, m, oturum().AktifKullanici);
        },
        [](const EvrakModeli& m) {
            // Answers true only for a sales note with instalments ticked; an unknown type gives
            // false.
            const IrsaliyeTuru* tur = irsaliyeTuru(m.baslik.tur);
            return tur != nullptr && tur->satis && m.secenekler.taksitli;
        });
}

void IRSALIYESIL(IRSALIYE& irsaliye) {
    const IrsaliyeTuru* tur = irsaliyeTuru(irsaliye.kayitliTur());
    if (tur == nullptr) {
        return;
    }
    // The callback holds the window by reference, so both versions are read when it runs.
    irsaliye.belgeyiSil(
        IrsaliyeMesaji::SilmeSorusu, [tur, &irsaliye](const QSqlDatabase& db, const QString& no) {
            return irsaliyeSil(db, no, tur->kalem.evrakKodu, oturum().AktifKullanici,
                               irsaliye.model().baslik.surum, irsaliye.model().baslik.planSurumu);
        });
}

}  // namespace onm
