#pragma once

#include <QString>
#include <functional>

#include "core/KayitTamponu.h"
#include "platform/db/Lehce.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm {

// The login state and the shared settings every window reads: one object for the run.
struct Oturum {
    QString UygulamaYolu;
    VeritabaniAdresi SistemBaglanti;
    VeritabaniAdresi SirketBaglanti;
    int DepolamaModu = -1;  // no value until the start window reads it
    QString AktifKullanici;
    QString AktifSirket;
    QString TemaNo;
    QString ProgramSurumu;
    QString Kapaniyor;  // "1" once the program shuts down
    QString Panel_Donem;

    // Number masks and decimal counts of the logged-in company.
    QString TutarFormat, Dvz1TutarFormat, Dvz2TutarFormat;
    QString FiyatFormat, Dvz1FiyatFormat, Dvz2FiyatFormat;
    QString MiktarFormat;
    QString TutarOndalik, Dvz1TutarOndalik, Dvz2TutarOndalik;
    QString FiyatOndalik, Dvz1FiyatOndalik, Dvz2FiyatOndalik;
    QString MiktarOndalik;
    QString SeciliFormat;

    // Dialect fragments set at login.
    SqlParcalari Sql;

    // Prefix of the per-user view names, set by the report window in use.
    QString GorunumOnEki;
    // The entry window last activated ("STKK", "F", "IRS", "SIP", "HS"); never cleared, so a
    // picker opened from a quick card hands its choice to that window.
    QString AktifGirisFormu;

    // Closes the main window of a user an administrator disconnected; the main window sets it.
    std::function<void()> anaFormuKapat;
    // Whether the top bar is on screen; the main window sets it.
    std::function<bool()> ustBarGorunur;
};

Oturum& oturum();

}  // namespace onm
