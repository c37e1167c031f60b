#include "login/Kurlar.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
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
};

const Doviz dovizler[] = {
    {QStringLiteral("USD"), QStringLiteral("ABD DOLARI"), &USTFRAME::TxtDvz1Kur},
    {QStringLiteral("EURO"), QStringLiteral("EURO"), &USTFRAME::TxtDvz2Kur},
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

// Today's row of the currency, rewritten or added in one statement (one row per currency and
// day is the table's key); the buying rate only when given.
void bugunkuKuruYaz(const QSqlDatabase& db, const QString& kod, std::optional<double> alis,
                    double satis) {
    const QDate bugun = QDate::currentDate();
    if (alis) {
        calistir(db,
                 QStringLiteral("INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Alis, D_Satis) "
                                "VALUES (?, ?, ?, ?) ON CONFLICT (Doviz_Kodu, Tarih) DO UPDATE "
                                "SET D_Alis = excluded.D_Alis, D_Satis = excluded.D_Satis"),
                 {bugun, kod, *alis, satis});
    } else {
        calistir(db,
                 QStringLiteral("INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Satis) VALUES (?, ?, ?) "
                                "ON CONFLICT (Doviz_Kodu, Tarih) DO UPDATE "
                                "SET D_Satis = excluded.D_Satis"),
                 {bugun, kod, satis});
    }
}

void bugunkuKuruGoster(const QSqlDatabase& db, const QString& kod, QLineEdit* kutu) {
    const QVariant satis = tekDeger(
        db, QStringLiteral("SELECT D_Satis FROM Kurlar WHERE Tarih = ? AND Doviz_Kodu = ?"),
        {QDate::currentDate(), kod});
    if (satis.isValid()) {
        kutu->setText(kurMetni(satis));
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
        bugunkuKuruGoster(db, d.kod, ust.*d.kutu);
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
        bugunkuKuruYaz(db, d.kod, alan->alis, alan->satis);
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
    // Every step that fails is passed over.
    for (const Doviz& d : dovizler) {
        try {
            bugunkuKuruGoster(db, d.kod, ust.*d.kutu);
        } catch (const VeriHatasi&) {
        }
    }
    const std::optional<bool> tamam = ikisiPozitif(ust);
    if (!tamam || *tamam) {
        return;
    }
    for (const Doviz& d : dovizler) {
        try {
            oncekiKuruGoster(db, d.kod, ust.*d.kutu);
        } catch (const VeriHatasi&) {
        }
    }
}

void KURKAYDET() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return;
    }
    try {
        const QSqlDatabase db = sirket();
        Islem islem(db);
        const Doviz* sayiDegil = nullptr;
        for (const Doviz& d : dovizler) {
            const std::optional<double> satis = sayiOku((ana->UstFrame->*d.kutu)->text());
            if (!satis) {
                sayiDegil = &d;
                break;
            }
            bugunkuKuruYaz(db, d.kod, std::nullopt, *satis);
        }
        // The rates before a box that holds no number are kept, all in one step.
        islem.onayla();
        if (sayiDegil != nullptr) {
            throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Kur bir sayı değil"));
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
