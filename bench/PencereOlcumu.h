#pragma once
// What the window benchmarks share: a logged-in user in the benchmark's company with the main
// window shown (windows open as children of it), the event loop turned, and the close.
#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>
#include <functional>

#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "shell/ANAFORM.h"

namespace onm::olcum {

// An administrator (system database of its own, on SQLite) in `sirket`, working year 2026;
// `haklar`, when given, writes more into the system database first.
inline void pencereOturumuAc(const VeritabaniAdresi& sirket,
                             const std::function<void(const QSqlDatabase&)>& haklar = {}) {
    static QTemporaryDir klasor;
    const VeritabaniAdresi sistem =
        VeritabaniAdresi::gomulu(klasor.filePath(QStringLiteral("sistem.db")));
    const QSqlDatabase s = Baglanti::ac(sistem, VeritabaniTuru::Sistem, AcmaKipi::Olustur);
    calistir(s, QStringLiteral("DELETE FROM USERS WHERE USERCODE = '007'"));
    calistir(s, QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, "
                               "CONNECTED) VALUES ('007', 'Ölçüm', 1, 1, 1, 1)"));
    if (haklar) {
        haklar(s);
    }
    Oturum& o = oturum();
    o.SistemBaglanti = sistem;
    o.SirketBaglanti = sirket;
    o.AktifKullanici = QStringLiteral("007");
    o.Panel_Donem = QStringLiteral("2026");
    FORMATYUKLE();
    SQLLEHCE();
}

// The main window shown and active.
inline void anaPencereyiGoster() {
    ANAFORM& ana = ANAFORM::ornek();
    ana.setEnabled(true);
    ana.show();
    QApplication::setActiveWindow(&ana);
}

inline void pencereOturumunuKapat() {
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->Mdi->closeAllSubWindows();
        delete ana;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void isle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace onm::olcum
