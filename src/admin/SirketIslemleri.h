#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString KodBaskaSirketin = QStringLiteral("Bu Kod ile zaten bir şirket tanımlanmış.");
inline const QString GecersizSirketKodu = QStringLiteral(
    "Şirket kodu yalnızca harf (A-Z, a-z), rakam, \"_\" ve \"-\" içerebilir, \"-\" ile "
    "başlayamaz ve en çok 20 karakter olabilir.");
inline const QString SirketeUlasilamiyor = QStringLiteral("Şirket Bilgilerine Ulaşılamıyor.");
inline const QString AcikSirketDegismez = QStringLiteral(
    "Açık olan şirket silinemez ve kodu değiştirilemez. Lütfen başka bir şirketle giriş yapınız.");
inline const QString SirketIcinYoneticiye =
    QStringLiteral("Şirket oluşturma yetkiniz yok. Lütfen sistem yöneticinize başvurunuz.");
inline const QString SirketAcAnahtari = QStringLiteral("SIRKETAC");
inline const QString SilinmisUzanti = QStringLiteral(".SIL");
inline const QString SirketUzantisi = QStringLiteral(".db");
inline const QString ResimUzantisi = QStringLiteral(".JPG");

// The company's database: the file MUHASEBE/<code>.db of the program folder, or on the server
// the database named by the code.
VeritabaniAdresi sirketAdresi(const QString& kod);
// The server of the company databases: the open company's, else the login's settings.
VeritabaniAdresi sirketSunucusu();
// The picture of a company in the images folder.
QString sirketResmi(const QString& kod);

// The codes of every company the storage holds (company files or server databases), in the
// order of their names, letter case ignored. Throws VeriHatasi.
QStringList sirketKodlari();

// The working years the company window offers, around the given year: five before it and the
// next, in order.
QStringList hesapYillari(int buYil);
// The company whose code equals `kod` when letter case is ignored, as the storage spells it.
std::optional<QString> kayitliSirket(const QString& kod);

// The company record (SIRKET); the start numbers are nothing when the column holds none.
struct SirketKaydi {
    QString kod;
    QString ad;
    QString adres;
    QString il;
    QString vd;
    QString vn;
    QString donem;
    QString tel;
    QString fax;
    QString web;
    QString email;
    QString logo;
    QVariant ftrBas;
    QVariant fisBas;
    // The version of what the company window writes of the row, read with it; the start
    // numbers and the lot switch, which other windows move, are not part of it.
    QString surum;
};

// The first SIRKET row of the database with its version, or nothing when the table is empty.
// Throws VeriHatasi.
std::optional<SirketKaydi> sirketKaydiOku(const VeritabaniAdresi& adres);

// One row of the company list.
struct SirketListeSatiri {
    QString kod;
    QString ad;
    QString donem;
    QString veriTabani;  // the file or database name
    QString depoKodu;    // the code the storage names it by, by which a choice opens it again
};

// The companies the logged-in user is linked to (every company for an administrator), each
// with its own record; a database that cannot be read is left out. Throws VeriHatasi when the
// storage itself cannot be listed.
QList<SirketListeSatiri> sirketListesi();

// What the company window hands to the save.
struct SirketFormu {
    QString kod;      // the code box
    QString eskiKod;  // the code of the company shown; empty for a new company
    SirketKaydi bilgi;
    QString secilenLogo;  // the picture chosen since the window opened or "Yeni"
    QString surum;        // the version of the record the window loaded (SirketKaydi::surum)
};

enum class SirketSonucu {
    Kaydedildi,
    KodBaskasinin,  // the code belongs to another company; told
    Durdu           // a refusal or an error that has been shown
};

struct SirketKaydetSonucu {
    SirketSonucu tur = SirketSonucu::Durdu;
    QString kod;      // what the code box shows afterwards
    QString eskiKod;  // what the old-code box holds afterwards
    QString surum{};  // the record's version after a save: the window's next save is its own
};

// Whether the logged-in user may create a company: an administrator, or write rights on the
// company window.
bool sirketOlusturabilir();
// Whether the logged-in user may change or delete the company: an administrator, or a user
// linked to it with write rights on the company window.
bool sirketiDegistirebilir(const QString& kod);
// At a login without a company: whether the company window may open for creating one; the
// others are told to ask the administrator.
bool giristeSirketAcilabilir();

// Creates a company (template copy, record, the creator's link, picture), or rewrites the
// shown one, moving it to a changed code with everybody's links. Each is one unit: what
// failed half-way is undone, a copied database included. The rights above are checked here;
// the open company is never moved. The shown company's record must still be the version
// `form.surum` the window loaded (kayitDurumu): another administrator's change since is
// refused with SurumMesaji::Kayit and nothing is written, nor moved.
SirketKaydetSonucu SIRKETKAYDET(const SirketFormu& form);
// Keeps the company's database under a deleted name (<code>.SIL) and removes its links, so
// that no list and no login offers it. Needs the rights above; the open company is never
// deleted. The record must still be the version `surum` the window loaded, compared just
// before the database is renamed (a rename runs outside any transaction): a company another
// administrator changed since is refused with SurumMesaji::Kayit and kept. Refusals and
// errors are shown; whether it was done.
bool SIRKETSIL(const QString& kod, const QString& surum);

// The validity checks of the company window, in their order; the first that fails is shown.
bool sirketFormuGecerli(const SirketFormu& form);

}  // namespace onm
