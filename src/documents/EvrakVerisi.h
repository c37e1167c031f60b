#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

#include "definitions/Komisyon.h"
#include "documents/Ondalik.h"

namespace onm {

// What the document windows read of the company database: accounts, stock cards, lots, stock
// on hand, the costing method and the pick lists. Widget-free; every value is bound.

struct HesapKarti {
    QString anaHesap;  // Ana_Hs
    QString grup;      // Grupkod
    QString hesap;     // MID1
    QString unvan;
    bool kdvDahil = false;   // KDV = 1
    QString paraBirimi;      // Para_Birim
    QStringList iskontolar;  // isk1..isk3 that are set and not 0, as plain number text
};

struct EvrakStokKarti {
    QString sid;  // SID2
    QString kod;  // Stok_Kodu
    QString ad;
    QString birim1;
    QString birim2;
    std::optional<Ondalik> carpan;  // Birim_Carpan
    std::optional<Ondalik> fiyat[3];
    QString fiyatBirimi[3];
    std::optional<QString> ilkFiyatBirimi;  // Fyt1_Birim, none when null
    std::optional<Ondalik> kdv;
    QString barkod;    // empty when null
    int anaHesap = 0;  // A_Hs; 0 for a service card
};

enum class MaliyetYontemi { Yok, IGIC, SGIC, Tanimsiz };

struct LotMaliyeti {
    std::optional<Ondalik> tutarYtl;
    Ondalik giren1;
    Ondalik giren2;
};

namespace evrakverisi {

// The live accounts but the retail one ("000"), each with its key: titles may repeat.
QVector<HesapKarti> hesapListesi();
// Every live account of that title, letter case aside, in card order.
QVector<HesapKarti> hesaplarUnvanIle(const QString& unvan);
// The live account of group and id, as a picker or a barcode hands the key on.
std::optional<HesapKarti> hesapAnahtarIle(const QString& grup, const QString& hesap);
// The live account of the id typed into the code box: the card's own id, one live card each.
std::optional<HesapKarti> hesapKoduIle(const QString& hesap);

// Names of all live stock cards, in the order the database gives.
QStringList stokAdlari();
std::optional<EvrakStokKarti> stokKoduIle(const QString& kod);
std::optional<EvrakStokKarti> stokAdiIle(const QString& ad);
std::optional<EvrakStokKarti> stokBarkodIle(const QString& barkod);
std::optional<EvrakStokKarti> stokSidIle(const QString& sid);
// Whether a live card of that code has the unit as its first or second one; an empty unit never.
bool stokBirimiVar(const QString& kod, const QString& birim);
// The user code of the live card a stock row of the lot names, any posting, voided included;
// with a card key (SID2), that card's code only when one of its rows holds the lot (a lot
// carried from before lots were unique may stand on two cards).
std::optional<QString> lotStokKodu(long long lot, const QString& sid = QString());
// The first-unit quantity on hand over every live stock row of the card, rounded as every stock
// balance is; none without rows.
std::optional<Ondalik> eldekiMiktar(const QString& sid);
// The first live incoming posting of the lot on the card (SID2) with its amount and incoming
// quantities.
std::optional<LotMaliyeti> lotMaliyeti(long long lot, const QString& sid);
MaliyetYontemi maliyetYontemi();

// "Depo_Kodu    Depo_Adi" of the live ordinary depots, up to the first without a code.
QStringList depolar();
// Personnel and salesmen (791, 792) with their keys, as they were made.
QList<PlasiyerAdi> plasiyerler();
// Print layout names; `bosVar` tells whether a layout without a name was left out.
QStringList dizaynlar(bool* bosVar);
bool lotKullan();
void lotKullanYaz(bool kullan);
// Whether the logged-in user may change the company's settings (read and write on the company
// information, or an administrator). Asked quietly: a user without a rights row may not.
bool sirketAyarlariniYazar();

}  // namespace evrakverisi
}  // namespace onm
