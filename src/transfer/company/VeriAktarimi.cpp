/*
 * Carries one company's definitions and opening balances into another company's database within a
 * single transaction on the target. veriAktar runs the checks of denetle and hands over to
 * aktarimiCalistir, which opens a connection for each side, fixes the source's snapshot and begins
 * the target's transaction. AktarimCalismasi then works through the ticked stages in a fixed
 * order. The stages share one progress state and one description of the row in hand, which
 * calistir attaches to a database failure; a refusal travels past it and comes back as a message.
 * Neither outcome reaches the commit.
 */
#include "transfer/company/VeriAktarimi.h"

#include <QRegularExpression>
#include <QSqlError>
#include <functional>
#include <optional>

#include "admin/SirketIslemleri.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TopluYazim.h"
#include "transfer/company/AktarimCalismasi.h"

namespace onm {
namespace {

// Rows between two reports to the window, and the longest pause between them.
constexpr qint64 BildirimAraligi = 500;
constexpr qint64 BildirimSuresiMs = 100;
// A copied table's rows go over this many to a statement: the server answers each statement
// once, and 100,000 cards one by one would wait for 100,000 answers.
constexpr int KopyaDestesi = 100;

// The source is read in one snapshot: rows another user saves meanwhile are not half seen.
class OkumaAnligi {
  public:
    // At PostgreSQL's default level each statement would get a snapshot of its own, and two stages
    // could see different states of the source.
    explicit OkumaAnligi(const QSqlDatabase& db) : db_(db) {
        calistir(db_, sunucuMu(db_)
                          ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                          : QStringLiteral("BEGIN"));
        // The snapshot is taken at the first read of a table; one row is enough for that.
        tekDeger(db_, QStringLiteral("SELECT 1 FROM Kayit LIMIT 1"));
    }
    // The result of exec is ignored on purpose: the destructor may run while an exception is under
    // way and must not throw. The run only reads on this connection, so the rollback merely ends
    // the snapshot.
    ~OkumaAnligi() {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
    }
    // A copy would end the shared transaction when the first of the two objects is destroyed.
    OkumaAnligi(const OkumaAnligi&) = delete;
    OkumaAnligi& operator=(const OkumaAnligi&) = delete;

  private:
    QSqlDatabase db_;
};

// The company of the list that the text names, as the list spells it.
std::optional<QString> listedeki(const QStringList& kodlar, const QString& metin) {
    if (!gecerliVeritabaniAdi(metin)) {
        return std::nullopt;
    }
    // Case is ignored and the first match wins: typing "abc" finds "ABC", and "ABC" is what the
    // caller gets.
    for (const QString& kod : kodlar) {
        if (kod.compare(metin, Qt::CaseInsensitive) == 0) {
            return kod;
        }
    }
    return std::nullopt;
}

// Either red holds a message and both codes are empty, or red is empty and both codes are spelled
// as in the list.
struct Denetim {
    std::optional<QString> red;
    QString kaynak, hedef;
};

// The checks run from cheap to costly and stop at the first refusal: without administrator rights
// not even the company list is read, and the target's year is looked up last.
Denetim denetle(const QString& kaynakKod, const QString& hedefKod) {
    Denetim d;
    if (!yoneticiMi()) {
        d.red = YetkiYokMesaji;
        return d;
    }
    const QStringList kodlar = sirketKodlari();
    const std::optional<QString> kaynak = listedeki(kodlar, kaynakKod);
    const std::optional<QString> hedef = listedeki(kodlar, hedefKod);
    if (!kaynak) {
        d.red = KaynakSirketYok;
    } else if (!hedef) {
        d.red = HedefSirketYok;
    } else if (sirketAdresi(*kaynak).anahtar() == sirketAdresi(*hedef).anahtar()) {
        // The keys of the addresses are compared, not the codes, so two list entries leading to
        // one database are refused as well. Clearing the target would otherwise empty the source.
        d.red = AyniSirketeAktarilmaz;
    } else if (!devirTarihi(*hedef)) {
        d.red = CalismaYiliYok;
    } else {
        d.kaynak = *kaynak;
        d.hedef = *hedef;
    }
    return d;
}

}  // namespace

// The position in the list is the stage number, so the order must follow AktarimAsamasi: entry 0
// is the clearing, entry 9 the stock openings. A number outside the list gives an empty name.
QString asamaAdi(int asama) {
    static const QStringList adlar{QStringLiteral("Hedef Şirketin Hareketleri Siliniyor"),
                                   QStringLiteral("Hesaplar"),
                                   QStringLiteral("Stok Tanımları"),
                                   QStringLiteral("Diğer Hesaplar"),
                                   QStringLiteral("İşlemler"),
                                   QStringLiteral("Evrak Tanımları"),
                                   QStringLiteral("Gruplar"),
                                   QStringLiteral("Depolar"),
                                   QStringLiteral("Cari Devirler"),
                                   QStringLiteral("Stok Devirleri"),
                                   QStringLiteral("Sipariş Devirleri")};
    return asama >= 0 && asama < adlar.size() ? adlar[asama] : QString();
}

AktarimHatasi::AktarimHatasi(const VeriHatasi& hata, int asama, QString satir)
    : VeriHatasi(hata), asama_(asama), satir_(std::move(satir)) {}

// The closing sentence holds because the stages share one transaction; a stage that committed by
// itself would make it untrue.
QString AktarimHatasi::aciklama() const {
    QString metin =
        QStringLiteral("Aktarım %1. aşamada (%2) durdu").arg(asama_).arg(asamaAdi(asama_));
    if (!satir_.isEmpty()) {
        metin += QStringLiteral(", ") + satir_;
    }
    return metin + QStringLiteral(". Hedef şirkette hiçbir değişiklik yapılmadı.");
}

std::optional<QDate> devirTarihi(const QString& hedefKod) {
    const std::optional<QString> kod = listedeki(sirketKodlari(), hedefKod);
    if (!kod) {
        return std::nullopt;
    }
    const std::optional<SirketKaydi> sirket = sirketKaydiOku(sirketAdresi(*kod));
    if (!sirket) {
        return std::nullopt;
    }
    bool sayi = false;
    // A period of " 2024 " gives 1 January 2024, while "2024/2025" is no number and gives nothing.
    // QDate knows no year 0, so "0" is turned down by isValid.
    const int yil = sirket->donem.trimmed().toInt(&sayi);
    const QDate tarih(yil, 1, 1);
    if (!sayi || !tarih.isValid()) {
        return std::nullopt;
    }
    return tarih;
}

QString aktarimSorusu(const QDate& tarih) {
    return QStringLiteral(
               "İşlem Başladığında Hedef Şirketteki Tüm veriler Silinecek ve Belirtilen "
               "şirket bilgileri aktarılacaktır. Devir kayıtları %1 tarihiyle "
               "yazılacaktır. Devam Edilsin mi?")
        .arg(tarih.toString(QStringLiteral("dd.MM.yyyy")));
}

// The parameters fill the text in reverse: %1 takes the card and %2 the box.
QString yerlesmeyenKart(const QString& kutu, const QString& kart) {
    return QStringLiteral(
               "Hedef Şirkette %1 Kartı Bulunamadı. \"%2\" İşaretlenmeden Yalnız "
               "Hedef Şirkette Aynı Kodla Kayıtlı Kartlara Devir Yapılabilir. Hiçbir "
               "Kayıt Yazılmadı.")
        .arg(kart, kutu);
}

std::optional<QString> aktarimReddi(const QString& kaynakKod, const QString& hedefKod) {
    return denetle(kaynakKod, hedefKod).red;
}

std::optional<QString> veriAktar(const QString& kaynakKod, const QString& hedefKod,
                                 const AktarimSecimi& secim, const IlerlemeBildirimi& ilerleme) {
    // Checked again although the window has asked aktarimReddi before: the list or the user's
    // choice of company may no longer hold once the question is answered, and other callers may
    // not have asked at all.
    const Denetim d = denetle(kaynakKod, hedefKod);
    if (d.red) {
        return d.red;
    }
    return aktarimiCalistir(sirketAdresi(d.kaynak), sirketAdresi(d.hedef), secim,
                            *devirTarihi(d.hedef), oturum().AktifKullanici, ilerleme);
}

std::optional<QString> aktarimiCalistir(const VeritabaniAdresi& kaynak,
                                        const VeritabaniAdresi& hedef, const AktarimSecimi& secim,
                                        const QDate& tarih, const QString& kullanici,
                                        const IlerlemeBildirimi& ilerleme) {
    // Declared ahead of the snapshot and the transaction, so destroyed after them: both still need
    // an open connection for their rollback.
    std::optional<GeciciBaglanti> okunan, yazilan;
    try {
        // Both databases brought to the newest schema, then opened on connections of the
        // run's own, which no other window's statement can join.
        Baglanti::ac(kaynak, VeritabaniTuru::Sirket);
        Baglanti::ac(hedef, VeritabaniTuru::Sirket);
        okunan.emplace(kaynak);
        yazilan.emplace(hedef);
    } catch (const VeriHatasi& hata) {
        // A failure to open either database is reported under stage 0, since no stage has begun
        // yet.
        throw AktarimHatasi(hata, AktarimAsamasi::Temizlik,
                            QStringLiteral("şirket veri tabanları açılırken"));
    }
    OkumaAnligi anlik(okunan->db());
    Islem islem(yazilan->db());
    TopluYazim toplu(yazilan->db());
    try {
        // The run is a temporary, gone at the end of this statement and so before anlik rolls
        // back. The destructor of a future from std::async waits for its thread, which keeps the
        // exporting transaction open as long as the balance reader may need its snapshot.
        AktarimCalismasi(okunan->db(), kaynak, yazilan->db(), secim, tarih, kullanici, ilerleme)
            .calistir();
    } catch (const AktarimReddi& red) {
        // The transaction rolls back as it goes out of scope.
        return red.mesaj();
    }
    try {
        // Finishing the batch comes before the commit, so a failure in it still leaves the
        // transaction to roll back. Such a failure is reported under the last stage, ticked or
        // not.
        toplu.bitir();
        islem.onayla();
    } catch (const VeriHatasi& hata) {
        throw AktarimHatasi(hata, AktarimAsamasi::SiparisDevirleri,
                            QStringLiteral("değişiklikler kaydedilirken"));
    }
    return std::nullopt;
}

// ---- the run ------------------------------------------------------------------------------

HazirKomut::HazirKomut(const QSqlDatabase& db, const QString& sql) : q_(db) {
    // Forward-only has to be set before the query runs; it spares the driver from keeping rows
    // already passed.
    q_.setForwardOnly(true);
    if (!q_.prepare(sql)) {
        throw VeriHatasi::sqlden(q_.lastError());
    }
}

// Values are bound by position from 0, so the list must follow the order of the placeholders in
// the prepared text.
void HazirKomut::yurut(const QVariantList& degerler) {
    for (int i = 0; i < degerler.size(); ++i) {
        q_.bindValue(i, degerler[i]);
    }
    if (!q_.exec()) {
        throw VeriHatasi::sqlden(q_.lastError());
    }
}

// Quoted names may be reserved words, but PostgreSQL then takes their case literally, so they must
// be spelled as the database itself reports them.
QStringList tirnakli(const QStringList& sutunlar) {
    QStringList sonuc;
    for (const QString& s : sutunlar) {
        sonuc << QLatin1Char('"') + s + QLatin1Char('"');
    }
    return sonuc;
}

QString sutunListesi(const QStringList& sutunlar) {
    return tirnakli(sutunlar).join(QStringLiteral(", "));
}

AktarimCalismasi::AktarimCalismasi(const QSqlDatabase& kaynak, const VeritabaniAdresi& kaynakAdresi,
                                   const QSqlDatabase& hedef, const AktarimSecimi& secim,
                                   const QDate& tarih, const QString& kullanici,
                                   const IlerlemeBildirimi& ilerleme)
    : kaynak_(kaynak),
      kaynakAdresi_(kaynakAdresi),
      hedef_(hedef),
      secim_(secim),
      tarih_(tarih),
      ilerleme_(ilerleme),
      yazici_(hedef, t_, kullanici) {}

// A stage that knows its total sets it later in durum_. The row text is cleared so that an early
// failure does not name the last row of the stage before.
void AktarimCalismasi::asamaBasla(int asama, qint64 toplam) {
    durum_ = AktarimIlerlemesi{asama, 0, toplam};
    satir_.clear();
    bildir();
}

// Whichever limit comes first triggers the report: at 0.1 ms a row it is the count, at row 500
// after 50 ms; at 3 ms a row it is the time, near row 34.
void AktarimCalismasi::ilerle() {
    ++durum_.yapilan;
    if (durum_.yapilan % BildirimAraligi == 0 || sonBildirim_.elapsed() > BildirimSuresiMs) {
        bildir();
    }
}

void AktarimCalismasi::bildir() {
    sonBildirim_.restart();
    if (ilerleme_) {
        ilerleme_(durum_);
    }
}

void AktarimCalismasi::calistir() {
    struct Asama {
        int no;
        bool secili;
        std::function<void()> is;
    };
    // Definitions stand before the openings, so the later stages meet the cards just copied.
    // Gruplar and Depo go without their ID, which leaves the numbering to the target. Either stock
    // box selects the stock stage, and the lot box alone decides its variant, so it wins when both
    // are ticked.
    const Asama asamalar[] = {
        {AktarimAsamasi::Temizlik, true, [this] { hareketleriTemizle(); }},
        {AktarimAsamasi::Hesaplar, secim_.hesaplar,
         [this] { tabloyuKopyala(QStringLiteral("Hesaplar")); }},
        {AktarimAsamasi::StokTanimlari, secim_.stokTanimlari,
         [this] { tabloyuKopyala(QStringLiteral("Stok_Tanim")); }},
        // The cash accounts are found by ID 1 to 3: the other accounts keep their IDs.
        {AktarimAsamasi::DigerHesaplar, secim_.digerHesaplar,
         [this] {
             tabloyuKopyala(QStringLiteral("Diger_Hs"));
             kimlikSayaciniAyarla(QStringLiteral("Diger_Hs"));
         }},
        {AktarimAsamasi::Islemler, secim_.islemler,
         [this] { tabloyuKopyala(QStringLiteral("islem")); }},
        {AktarimAsamasi::EvrakTanimlari, secim_.evrakTanimlari,
         [this] { tabloyuKopyala(QStringLiteral("Evrak_Turu")); }},
        {AktarimAsamasi::Gruplar, secim_.gruplar,
         [this] { tabloyuKopyala(QStringLiteral("Gruplar"), {QStringLiteral("ID")}); }},
        {AktarimAsamasi::Depolar, secim_.depolar,
         [this] { tabloyuKopyala(QStringLiteral("Depo"), {QStringLiteral("ID")}); }},
        {AktarimAsamasi::CariDevirler, secim_.cariDevirler, [this] { cariDevirler(); }},
        {AktarimAsamasi::StokDevirleri, secim_.stokDevirleriLot || secim_.stokDevirleri,
         [this] { stokDevirleri(secim_.stokDevirleriLot); }},
        {AktarimAsamasi::SiparisDevirleri, secim_.siparisDevirleri, [this] { siparisDevirleri(); }},
    };
    // Must precede the first asamaBasla: bildir restarts this timer and ilerle reads it.
    sonBildirim_.start();
    // Started ahead of the stages so that the balances are read while the target is cleared and
    // the cards are copied; cariBakiyeleri collects them.
    if (secim_.cariDevirler) {
        cariOkumasiniBaslat();
    }
    for (const Asama& a : asamalar) {
        if (!a.secili) {
            continue;
        }
        try {
            asamaBasla(a.no);
            a.is();
            // The stage's end: the bar shows it whole.
            bildir();
        } catch (const AktarimHatasi&) {
            // This one already carries its stage and row; the general handler below would wrap it
            // a second time.
            throw;
        } catch (const TopluKayitHatasi& hata) {
            // A batch of postings refused: the record the engine refused, not the last collected.
            throw AktarimHatasi(hata, a.no, hata.etiket());
        } catch (const VeriHatasi& hata) {
            throw AktarimHatasi(hata, a.no, satir_);
        }
    }
}

void AktarimCalismasi::cariOkumasiniBaslat() {
    if (!sunucuMu(kaynak_)) {
        return;
    }
    // The server names the snapshot itself; SET takes no bound value, so the name is checked.
    const QString anlik =
        tekDeger(kaynak_, QStringLiteral("SELECT pg_export_snapshot()")).toString();
    static const QRegularExpression bicim(QStringLiteral("^[0-9A-Fa-f-]+$"));
    // A name of another form is not put into the SQL. The future then stays empty, and
    // cariBakiyeleri reads on the run's own connection, as it does for a source that is not on a
    // server.
    if (!bicim.match(anlik).hasMatch()) {
        return;
    }
    // The reader's connection is opened, used and closed on its own thread.
    cariOkumasi_ = std::async(std::launch::async, [adres = kaynakAdresi_, anlik] {
        CariOkumasi okuma;
        try {
            GeciciBaglanti baglanti(adres);
            onm::calistir(baglanti.db(),
                          QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
            // PostgreSQL accepts this only at REPEATABLE READ or stricter and before the
            // transaction's first query, so it directly follows BEGIN. From here on the reader
            // sees the same rows as kaynak_.
            onm::calistir(baglanti.db(),
                          QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(anlik));
            // The reader notes its row in its own result, not in satir_, which the stages are
            // writing on the other thread at the same time.
            okuma.hesaplar = cariBakiyeleriniOku(baglanti.db(), okuma.satir);
            onm::calistir(baglanti.db(), QStringLiteral("ROLLBACK"));
        } catch (const VeriHatasi& hata) {
            okuma.hata = hata;
        }
        return okuma;
    });
}

// get() waits for the reader if it is still busy and leaves the future empty, so a second call
// would read the balances anew from kaynak_.
std::vector<CariHesapBakiyesi> AktarimCalismasi::cariBakiyeleri() {
    if (!cariOkumasi_.valid()) {
        return cariBakiyeleriniOku(kaynak_, satir_);
    }
    CariOkumasi okuma = cariOkumasi_.get();
    if (okuma.hata) {
        // Taken over before the throw, so that calistir names the row the reader was at.
        satir_ = okuma.satir;
        throw *okuma.hata;
    }
    // A member of a local object is not moved by itself on return; without std::move the whole
    // vector would be copied.
    return std::move(okuma.hesaplar);
}

void AktarimCalismasi::hareketleriTemizle() {
    // The target's cards first, in key order, as every writer takes its record rows: a user
    // saving or deleting a card there waits for the run (or the run for that save), and what
    // the stages check of the target's cards holds until the commit.
    for (const auto& [tablo, anahtar] :
         {std::pair{"Hesaplar", "Sira_No"}, std::pair{"Stok_Tanim", "SID1"}}) {
        // Set before the lock is requested, so that a failure to get it names the table.
        satir_ = QLatin1String(tablo);
        tablonunSatirlariniKilitle(hedef_, QLatin1String(tablo), QLatin1String(anahtar));
    }
    // The whole ledger goes, so no cheque, instalment or options row outlives its postings.
    const QStringList tablolar{
        QStringLiteral("Kayit"),         QStringLiteral("Cari_H"),
        QStringLiteral("Stok_H"),        QStringLiteral("Cek_"),
        QStringLiteral("Cari_Sip"),      QStringLiteral("Stok_Sip"),
        QStringLiteral("Taksit_H"),      QStringLiteral("Fatura"),
        QStringLiteral("Tahsilat_Bagi"), QStringLiteral("Sefer_Fatura_Bagi")};
    // Progress counts tables here, not rows: once Stok_H is cleared it stands at 3 of 10.
    durum_.toplam = tablolar.size();
    for (const QString& tablo : tablolar) {
        satir_ = tablo;
        onm::calistir(hedef_, QStringLiteral("DELETE FROM ") + tablo);
        ilerle();
    }
}

// A full replacement, not a merge: the target's own rows go, and an empty source table leaves the
// target's empty. The source's column list serves both sides, which relies on aktarimiCalistir
// having brought both databases to the same schema.
void AktarimCalismasi::tabloyuKopyala(const QString& tablo, const QStringList& haric) {
    durum_.toplam = tekDeger(kaynak_, QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toLongLong();
    QStringList sutunlar;
    for (const QString& s : tabloSutunlari(kaynak_, tablo)) {
        if (!haric.contains(s, Qt::CaseInsensitive)) {
            sutunlar << s;
        }
    }
    onm::calistir(hedef_, QStringLiteral("DELETE FROM ") + tablo);
    CokSatirliEkleme ekleme(hedef_, tablo, tirnakli(sutunlar));
    // Names the batch about to go, counts it done once it went.
    const auto desteyiGonder = [&](qint64 adet, const std::function<void()>& gonder) {
        // With 250 rows the batches are 100, 100 and 50. Before the second, 100 are done, so it is
        // named 101 to 200. The name is set before sending so that a failure points at this batch.
        const qint64 ilk = durum_.yapilan + 1;
        satir_ = adet == 1 ? QStringLiteral("%1 tablosunun %2. satırı").arg(tablo).arg(ilk)
                           : QStringLiteral("%1 tablosunun %2.–%3. satırları")
                                 .arg(tablo)
                                 .arg(ilk)
                                 .arg(ilk + adet - 1);
        gonder();
        for (qint64 i = 0; i < adet; ++i) {
            ilerle();
        }
    };
    if (sunucuMu(kaynak_) && sunucuMu(hedef_)) {
        // Server to server, each batch goes as the source gives its columns' arrays, as text
        // neither side takes apart here. The aggregates of one group take its rows in one order.
        QStringList diziler;
        for (const QString& s : tirnakli(sutunlar)) {
            diziler << QStringLiteral("array_agg(%1)").arg(s);
        }
        // Whole-number division makes the groups: rows 1 to 100 give 0, row 101 gives 1. The first
        // arg call fills %1 to %3, the second puts the batch size into both places of %4.
        Sorgu oku(kaynak_,
                  QStringLiteral("SELECT COUNT(*), %1 FROM (SELECT row_number() OVER () "
                                 "AS aktarim_sirasi, %2 FROM %3) t GROUP BY "
                                 "(aktarim_sirasi - 1) / %4 ORDER BY "
                                 "(aktarim_sirasi - 1) / %4")
                      .arg(diziler.join(QStringLiteral(", ")), sutunListesi(sutunlar), tablo)
                      .arg(KopyaDestesi));
        oku.calistir();
        while (oku.sonraki()) {
            QVariantList deste;
            for (int i = 0; i < sutunlar.size(); ++i) {
                // Column 0 holds the batch's row count, so the arrays start at 1, in the order of
                // sutunlar.
                deste << oku.deger(i + 1).toString();
            }
            desteyiGonder(oku.deger(0).toLongLong(), [&] { ekleme.dizilerleGonder(deste); });
        }
        return;
    }
    // Any pair with the embedded engine on either side takes this path, value by value.
    Sorgu oku(kaynak_, QStringLiteral("SELECT %1 FROM %2").arg(sutunListesi(sutunlar), tablo));
    oku.calistir();
    QVector<QVariantList> deste;
    const auto gonder = [&] {
        if (!deste.isEmpty()) {
            desteyiGonder(deste.size(), [&] { ekleme.gonder(deste); });
            deste.clear();
        }
    };
    while (oku.sonraki()) {
        QVariantList satir;
        for (int i = 0; i < sutunlar.size(); ++i) {
            satir << oku.deger(i);
        }
        deste << satir;
        if (deste.size() == KopyaDestesi) {
            gonder();
        }
    }
    // Sends the remainder: the last 50 of 250 rows. After exactly 200 rows the batch is already
    // empty and gonder does nothing.
    gonder();
}

void AktarimCalismasi::kimlikSayaciniAyarla(const QString& tablo) {
    // The embedded engine follows explicit keys by itself; the server's counter must be told.
    if (!sunucuMu(hedef_)) {
        return;
    }
    satir_ = tablo + QStringLiteral(" sayacı");
    // The last argument, false, makes the given value itself the next one handed out: with a
    // highest ID of 7 the next row gets 8, and in an empty table COALESCE gives 0, so numbering
    // starts at 1.
    onm::calistir(hedef_, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), "
                                         "COALESCE((SELECT MAX(ID) FROM %1), 0) + 1, false)")
                              .arg(tablo.toLower()));
}

}  // namespace onm
