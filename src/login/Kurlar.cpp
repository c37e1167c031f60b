#include "login/Kurlar.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "login/Ayarlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/net/HttpAktarici.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

struct KurOkunamadi {};

struct Doviz {
    QString kod;
    QString capa;
    QLineEdit* USTFRAME::*kutu;
    std::size_t sira;  // in USTFRAME::yuklenenKurlar
};

const Doviz dovizler[] = {
    {QStringLiteral("USD"), QStringLiteral("ABD DOLARI"), &USTFRAME::TxtDvz1Kur, 0},
    {QStringLiteral("EURO"), QStringLiteral("EURO"), &USTFRAME::TxtDvz2Kur, 1},
};

// A field as the regional settings read it: "." groups digits wherever it stands, ","
// marks the decimals.
std::optional<double> alanSayisi(const QString& alan) {
    static const QRegularExpression desen(
        QStringLiteral("\\A[-+]?[0-9.]*[0-9][0-9.]*(,[0-9]+)?\\z"));
    if (!desen.match(alan).hasMatch()) {
        return std::nullopt;
    }
    QString duz = alan;
    duz.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double deger = duz.toDouble(&tamam);
    return tamam ? std::optional<double>(deger) : std::nullopt;
}

QString kurMetni(const QVariant& deger) {
    return deger.isNull() ? QString() : sayiBicimle(deger.toDouble(), KurMaskesi);
}

QString duzSayi(double deger) {
    QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(deger, 'g', QLocale::FloatingPointShortest);
}

bool pozitif(const QLineEdit* kutu) {
    const std::optional<double> deger = sayiOku(kutu->text());
    return deger && *deger > 0;
}

// Whether both boxes hold positive rates; nothing when one holds no number.
std::optional<bool> ikisiPozitif(const USTFRAME& ust) {
    for (const Doviz& d : dovizler) {
        if (!sayiOku((ust.*d.kutu)->text())) {
            return std::nullopt;
        }
    }
    return pozitif(ust.TxtDvz1Kur) && pozitif(ust.TxtDvz2Kur);
}

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Today's selling rate of the currency: what the bar shows and the rate save writes over.
SurumKaynagi bugunkuKurKaynagi(const QDate& gun, const QString& kod) {
    return {QStringLiteral("SELECT D_Satis FROM Kurlar WHERE Tarih = ? AND Doviz_Kodu = ?"),
            QStringLiteral("SELECT ID FROM Kurlar WHERE Tarih = ? AND Doviz_Kodu = ?"),
            {gun, kod}};
}

// The rate page's rates as today's row of the currency, rewritten or added in one statement
// (one row per currency and day is the table's key). A fetch writes what the page says, over
// whatever the day's row held: it loads nothing that it writes back.
void indirilenKuruYaz(const QSqlDatabase& db, const QString& kod, const KurAlanlari& kur) {
    calistir(db,
             QStringLiteral("INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Alis, D_Satis) "
                            "VALUES (?, ?, ?, ?) ON CONFLICT (Doviz_Kodu, Tarih) DO UPDATE "
                            "SET D_Alis = excluded.D_Alis, D_Satis = excluded.D_Satis"),
             {QDate::currentDate(), kod, kur.alis, kur.satis});
}

// The typed selling rate as today's row of the currency, asked first under the rule. A day
// without its row gets one, unless another save added it meanwhile: that one is not written
// over.
void kurKaydiYaz(const QSqlDatabase& db, const QDate& bugun, const QString& kod, double satis,
                 const QString& yuklenen) {
    if (const std::optional<QString> ret =
            kayitReddi(kayitDurumu(db, bugunkuKurKaynagi(bugun, kod), yuklenen), SurumMesaji::Kayit,
                       SurumMesaji::Kayit)) {
        throw KayitReddi{*ret};
    }
    Sorgu s(db, QStringLiteral("UPDATE Kurlar SET D_Satis = ? WHERE Tarih = ? AND Doviz_Kodu = ?"),
            {satis, bugun, kod});
    s.calistir();
    if (s.etkilenen() > 0) {
        return;
    }
    Sorgu ekle(db,
               QStringLiteral("INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Satis) VALUES (?, ?, ?) "
                              "ON CONFLICT (Doviz_Kodu, Tarih) DO NOTHING"),
               {bugun, kod, satis});
    ekle.calistir();
    if (ekle.etkilenen() == 0) {
        throw KayitReddi{SurumMesaji::Kayit};
    }
}

void bugunkuKuruGoster(const QSqlDatabase& db, const Doviz& d, USTFRAME& ust) {
    const BugunkuKur kur = bugunkuKuruOku(db, d.kod);
    if (kur.metin) {
        (ust.*d.kutu)->setText(*kur.metin);
    }
    ust.yuklenenKurlar[d.sira].surum = kur.surum;
}

// The boxes as shown now are what the rate save compares the typed rates with.
void gosterilenleriAl(USTFRAME& ust) {
    for (const Doviz& d : dovizler) {
        ust.yuklenenKurlar[d.sira].metin = (ust.*d.kutu)->text();
    }
}

// Newest first, until the box holds a positive rate.
void oncekiKuruGoster(const QSqlDatabase& db, const QString& kod, QLineEdit* kutu) {
    Sorgu s(db,
            QStringLiteral("SELECT D_Satis FROM Kurlar WHERE Doviz_Kodu = ? AND Tarih < ? "
                           "ORDER BY Tarih DESC"),
            {kod, QDate::currentDate()});
    s.calistir();
    while (!pozitif(kutu) && s.sonraki()) {
        kutu->setText(kurMetni(s.deger(0)));
    }
}

void kayitliKurlariGoster(const QSqlDatabase& db, USTFRAME& ust) {
    for (const Doviz& d : dovizler) {
        bugunkuKuruGoster(db, d, ust);
    }
    const std::optional<bool> tamam = ikisiPozitif(ust);
    if (!tamam) {
        throw KurOkunamadi{};
    }
    if (*tamam) {
        return;
    }
    for (const Doviz& d : dovizler) {
        oncekiKuruGoster(db, d.kod, ust.*d.kutu);
    }
}

void sayfadanKurlariYaz(const QSqlDatabase& db, const HttpYaniti& yanit, USTFRAME& ust) {
    // A page that was broken off or cancelled is not read: its numbers may be cut short.
    if (yanit.durum != 200 || yanit.hata || yanit.iptal) {
        throw KurOkunamadi{};
    }
    // The page is read byte for byte, as the field positions count.
    const QString sayfa = QString::fromLatin1(yanit.govde);
    // One transaction for the day's rates: a database error keeps none of them; a currency
    // the page lacks keeps those read before it, as the page is read in order.
    Islem islem(db);
    bool butun = true;
    for (const Doviz& d : dovizler) {
        const std::optional<KurAlanlari> alan = kurAlanlariniOku(sayfa, d.capa);
        if (!alan) {
            butun = false;
            break;
        }
        (ust.*d.kutu)->setText(duzSayi(alan->satis));
        indirilenKuruYaz(db, d.kod, *alan);
    }
    islem.onayla();
    if (!butun) {
        throw KurOkunamadi{};
    }
}

void kayitliKuraDon(ANAFORM* ana) {
    if (ana != nullptr) {
        ana->Inet1->iptal();
    }
    if (oturum().Kapaniyor != QLatin1String("1")) {
        KURYUKLE();
    }
}

}  // namespace

std::optional<KurAlanlari> kurAlanlariniOku(const QString& sayfa, const QString& capa) {
    const qsizetype yer = sayfa.indexOf(capa);
    if (yer < 0) {
        return std::nullopt;
    }
    const std::optional<double> alis = alanSayisi(sayfa.mid(yer + 28, 13).trimmed());
    const std::optional<double> satis = alanSayisi(sayfa.mid(yer + 41, 13).trimmed());
    if (!alis || !satis) {
        return std::nullopt;
    }
    return KurAlanlari{*alis / 10000, *satis / 10000};
}

QUrl kurSayfasiAdresi() {
    return QUrl(kurSunucusu() + QStringLiteral("/kurlar/today.html?"));
}

void KURGUNCELLE() {
    QPointer<ANAFORM> ana = &ANAFORM::ornek();
    if (oturum().Kapaniyor == QLatin1String("1")) {
        ana->Inet1->iptal();
        return;
    }
    ana->Timer1->start();
    try {
        const QSqlDatabase db = sirket();
        const HttpYaniti yanit = ana->Inet1->al(kurSayfasiAdresi(), {}, KurSayfasiSiniri);
        if (ana.isNull()) {
            return;
        }
        sayfadanKurlariYaz(db, yanit, *ana->UstFrame);
        kayitliKurlariGoster(db, *ana->UstFrame);
        gosterilenleriAl(*ana->UstFrame);
    } catch (const VeriHatasi&) {
        kayitliKuraDon(ana);
    } catch (const KurOkunamadi&) {
        kayitliKuraDon(ana);
    }
}

void KURYUKLE() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return;
    }
    USTFRAME& ust = *ana->UstFrame;
    QSqlDatabase db;
    try {
        db = sirket();
    } catch (const VeriHatasi&) {
        return;
    }
    std::array<QString, 2> once;
    for (const Doviz& d : dovizler) {
        once[d.sira] = (ust.*d.kutu)->text();
    }
    // Every step that fails is passed over.
    for (const Doviz& d : dovizler) {
        try {
            bugunkuKuruGoster(db, d, ust);
        } catch (const VeriHatasi&) {
        }
    }
    const std::optional<bool> tamam = ikisiPozitif(ust);
    if (tamam && !*tamam) {
        for (const Doviz& d : dovizler) {
            try {
                oncekiKuruGoster(db, d.kod, ust.*d.kutu);
            } catch (const VeriHatasi&) {
            }
        }
    }
    // A rate typed and not yet saved that no stored rate replaced stays a change for the save:
    // the bar still compares it with what it showed before.
    for (const Doviz& d : dovizler) {
        const QString simdi = (ust.*d.kutu)->text();
        if (simdi != once[d.sira] || once[d.sira] == ust.yuklenenKurlar[d.sira].metin) {
            ust.yuklenenKurlar[d.sira].metin = simdi;
        }
    }
}

BugunkuKur bugunkuKuruOku(const QSqlDatabase& db, const QString& kod) {
    const QDate bugun = QDate::currentDate();
    const TutarliOkuma tutarli(db);
    BugunkuKur kur;
    const SurumKaynagi kaynak = bugunkuKurKaynagi(bugun, kod);
    const QVariant satis = tekDeger(db, kaynak.satirlar, {bugun, kod});
    if (satis.isValid()) {
        kur.metin = kurMetni(satis);
    }
    kur.surum = surumOku(db, kaynak);
    return kur;
}

std::optional<QString> kurlariKaydet(const QSqlDatabase& db, const std::array<QString, 2>& kutular,
                                     std::array<YuklenenKur, 2>& yuklenen) {
    const QDate bugun = QDate::currentDate();
    std::array<YuklenenKur, 2> sonra = yuklenen;
    const Doviz* sayiDegil = nullptr;
    try {
        Islem islem(db);
        for (const Doviz& d : dovizler) {
            const std::optional<double> satis = sayiOku(kutular[d.sira]);
            if (!satis) {
                sayiDegil = &d;
                break;
            }
            if (satis == sayiOku(yuklenen[d.sira].metin)) {
                continue;
            }
            kurKaydiYaz(db, bugun, d.kod, *satis, yuklenen[d.sira].surum);
            sonra[d.sira] = {kutular[d.sira], surumOku(db, bugunkuKurKaynagi(bugun, d.kod))};
        }
        // The rates before a box that holds no number are kept, all in one step.
        islem.onayla();
    } catch (const KayitReddi& ret) {
        return ret.mesaj;
    }
    yuklenen = sonra;
    if (sayiDegil != nullptr) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Kur bir sayı değil"));
    }
    return std::nullopt;
}

void KURKAYDET() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return;
    }
    USTFRAME& ust = *ana->UstFrame;
    try {
        if (const std::optional<QString> ret = kurlariKaydet(
                sirket(), {ust.TxtDvz1Kur->text(), ust.TxtDvz2Kur->text()}, ust.yuklenenKurlar)) {
            mesajGoster(*ret);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void kurZamanlayicisiTik() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr || !ana->Inet1->suruyor()) {
        return;
    }
    ana->Inet1->iptal();
    KURYUKLE();
    ana->Timer1->stop();
}

void kurlariBagla(ANAFORM& ana) {
    const char* bagli = "kurlarBagli";
    if (ana.property(bagli).toBool()) {
        return;
    }
    ana.setProperty(bagli, true);
    QObject::connect(ana.Timer1, &QTimer::timeout, &ana, &kurZamanlayicisiTik);
    QObject::connect(ana.UstFrame->StyleButon8, &QPushButton::clicked, &ana, [] { KURGUNCELLE(); });
    QObject::connect(ana.UstFrame->StyleButon9, &QPushButton::clicked, &ana, [] { KURKAYDET(); });
}

}  // namespace onm
