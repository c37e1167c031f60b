/*
 * Works out where each cheque stands from its movements and turns the result into rows of sixteen
 * texts. cekPortfoyu joins the base query, the condition of the chosen list and the filters in
 * use, then lays out the result entry first or exit first. The other functions work on those rows
 * by column position: they decide on marking, pick the batch to open, add up totals and prepare
 * cells for the batch grid or the export sheet. Nothing is kept between calls, so a caller holds
 * the rows and must pass the list kind they were read with.
 */
#include "cheques/CekPortfoyu.h"

#include "cash/KasaOrtak.h"
#include "cheques/CekBordrosu.h"
#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

// The order of the branches decides. Group "01" has to be tested before 101 alone, or a cheque in
// the portfolio would count as one at a bank. 103 comes after both, so a movement that debits 101
// and credits 103 gives 1 or 2, not 4. What matches none of them falls to 3.
QString cekYeriIfadesi(const QString& k) {
    return QStringLiteral(
               "CASE WHEN %1.B_Hs = 101 AND %1.B_Gr = '01' THEN 1 "
               "WHEN %1.B_Hs = 101 THEN 2 WHEN %1.A_Hs = 103 THEN 4 ELSE 3 END")
        .arg(k);
}

// Both keys carry DESC when reversed, so that ROW_NUMBER gives 1 to the latest movement, also
// among several on one day.
QString cekSirasi(const QString& e, bool sondan) {
    return sondan ? QStringLiteral("%1.Tarih DESC, %1.Sira DESC").arg(e)
                  : QStringLiteral("%1.Tarih, %1.Sira").arg(e);
}

namespace {

// Every live cheque movement with the titles of both sides (found by the whole account key);
// per cheque (number, bank, bank account number) its last movement `l`, the last that took it
// into 101 from an account `g` (an own cheque paid debits 103: no intake), and its exit `x`: the
// last movement when that left it outside the portfolio.
QString portfoySorgusu() {
    // H gathers the movements, S numbers them from the last backwards, and T keeps two record
    // numbers per cheque. Take a cheque received in record 10 and passed on in record 14: Son is
    // 14 and Giris is 10, so `l` and `x` read record 14 and `g` reads record 10. Girislerden is
    // counted apart for intakes and other movements, so its 1 among the intakes is the latest
    // intake. COALESCE makes a missing bank and an empty one the same cheque, and MIN keeps each
    // title subquery to one value. The joins go by Kayit_No alone, so one row per cheque relies on
    // one H row per record.
    return QStringLiteral(
               "WITH H AS ("
               " SELECT e.Kayit_No, e.Cek_No, COALESCE(e.Banka, '') AS Banka,"
               " COALESCE(e.Hesap_No, '') AS Hesap_No, COALESCE(e.Sube, '') AS Sube, e.Vade,"
               " e.Para_Birim, e.Tutar, e.Tarih, e.Sira, k.Evrak_No, k.B_Hs, k.B_Gr, k.A_Hs, "
               "c.Aciklama,"
               " (SELECT MIN(h.TAMUNVAN) FROM Hesaplar h WHERE h.Ana_Hs = k.A_Hs"
               " AND h.Grupkod = k.A_Gr AND h.MID1 = k.A_MID) AS Veren,"
               " (SELECT MIN(h.TAMUNVAN) FROM Hesaplar h WHERE h.Ana_Hs = k.B_Hs"
               " AND h.Grupkod = k.B_Gr AND h.MID1 = k.B_MID) AS Alan"
               " FROM Cek_ e JOIN Kayit k ON k.Kayit_No = e.Kayit_No"
               " LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0),"
               " S AS (SELECT Kayit_No, Cek_No, Banka, Hesap_No,"
               " CASE WHEN Tutar > 0 AND B_Hs = 101 THEN 1 ELSE 0 END AS Giren,"
               " ROW_NUMBER() OVER (PARTITION BY Cek_No, Banka, Hesap_No ORDER BY %2) AS Sondan,"
               " ROW_NUMBER() OVER (PARTITION BY Cek_No, Banka, Hesap_No,"
               " CASE WHEN Tutar > 0 AND B_Hs = 101 THEN 1 ELSE 0 END ORDER BY %2) AS Girislerden"
               " FROM H),"
               " T AS (SELECT Cek_No, Banka, Hesap_No,"
               " MAX(CASE WHEN Sondan = 1 THEN Kayit_No END) AS Son,"
               " MAX(CASE WHEN Giren = 1 AND Girislerden = 1 THEN Kayit_No END) AS Giris"
               " FROM S GROUP BY Cek_No, Banka, Hesap_No)"
               " SELECT g.Evrak_No, g.Veren, g.Tarih, g.Kayit_No, x.Evrak_No, x.B_Hs, x.Alan,"
               " x.Tarih, ABS(l.Tutar), l.Para_Birim, l.Vade, T.Cek_No, T.Banka, l.Sube,"
               " COALESCE(g.Aciklama, l.Aciklama)"
               " FROM T JOIN H l ON l.Kayit_No = T.Son"
               " LEFT JOIN H g ON g.Kayit_No = T.Giris"
               " LEFT JOIN H x ON x.Kayit_No = T.Son AND %1 <> 1"
               " WHERE l.Vade BETWEEN ? AND ?")
        .arg(cekYeriIfadesi(QStringLiteral("l")), cekSirasi(QStringLiteral("H"), true));
}

// The condition is appended to portfoySorgusu, so it has to use that query's alias `l`, the last
// movement. Elde leaves out only place 3, and Tumu adds no condition.
QString durumKosulu(CekListesi liste) {
    const QString yer = cekYeriIfadesi(QStringLiteral("l"));
    switch (liste) {
        case CekListesi::Portfoy:
            return QStringLiteral(" AND %1 = 1").arg(yer);
        case CekListesi::Takas:
            return QStringLiteral(" AND %1 = 2").arg(yer);
        case CekListesi::Cikan:
            return QStringLiteral(" AND %1 IN (3, 4)").arg(yer);
        case CekListesi::Elde:
            return QStringLiteral(" AND %1 IN (1, 2, 4)").arg(yer);
        case CekListesi::Tumu:
            break;
    }
    return QString();
}

// A cheque without an intake or an exit has NULL in that date, which becomes an empty cell.
QString tarihHucresi(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QString() : tarihMetni(v.toDate());
}

// Where the cheque went, by the exit's debit main account.
QString hedefEtiketi(const QVariant& borcAna, const QVariant& alan, CekListesi liste) {
    // The account is NULL when the exit join found no row, that is, when the cheque is still in
    // the portfolio.
    if (borcAna.isNull() || !borcAna.isValid()) {
        return QString();
    }
    const int b = borcAna.toInt();
    const QString tahsilat = QStringLiteral("TAHSİLAT");
    // The same debit can read differently by list: a cheque collected at a bank shows "TAHSİLAT"
    // in Tumu, but the bank account's title in the other lists, where only the cash account gives
    // "TAHSİLAT".
    if (liste == CekListesi::Tumu) {
        if (b == AnaHesapKodu::Alicilar || b == AnaHesapKodu::Saticilar) {
            return alan.toString();
        }
        if (b == AnaHesapKodu::Kasa_Hesabi || b == AnaHesapKodu::Bankalar) {
            return tahsilat;
        }
        return QStringLiteral("TAKAS İŞLEMİ");
    }
    return b == AnaHesapKodu::Kasa_Hesabi ? tahsilat : alan.toString();
}

}  // namespace

QStringList portfoyBasliklari(CekListesi liste) {
    // The two layouts swap columns 1 and 10, 8 and 11, 9 and 12. cekPortfoyu fills its cells by
    // the same cikisOnde test, so a change of order has to be made in both places.
    if (cikisOnde(liste)) {
        return {QString(),
                QStringLiteral("Çık.Bordro"),
                QStringLiteral("Tutar"),
                QStringLiteral("Para Birimi"),
                QStringLiteral("Vade"),
                QStringLiteral("Çek No."),
                QStringLiteral("Bankası"),
                QStringLiteral("Şubesi"),
                QStringLiteral("Kime Verildiği"),
                QStringLiteral("Veriliş Tarihi"),
                QStringLiteral("Gir.Bordro"),
                QStringLiteral("Kimden Alındığı"),
                QStringLiteral("Alınış Tarihi"),
                QString(),
                QString(),
                QStringLiteral("Açıklama")};
    }
    return {QString(),
            QStringLiteral("Gir.Bordro"),
            QStringLiteral("Tutar"),
            QStringLiteral("Para Birimi"),
            QStringLiteral("Vade"),
            QStringLiteral("Çek No."),
            QStringLiteral("Bankası"),
            QStringLiteral("Şubesi"),
            QStringLiteral("Kimden Alındığı"),
            QStringLiteral("Alınış Tarihi"),
            QStringLiteral("Çık.Bordro"),
            QStringLiteral("Kime Verildiği"),
            QStringLiteral("Veriliş Tarihi"),
            QString(),
            QStringLiteral("Açıklama"),
            QStringLiteral("Açıklama")};
}

QList<QStringList> cekPortfoyu(const QSqlDatabase& db, const PortfoySuzgeci& suzgec) {
    QString sql = portfoySorgusu() + durumKosulu(suzgec.liste);
    // The values are bound in the order of the question marks in the text: the two due dates of
    // the base query first, then one for each filter added below.
    QVariantList degerler{suzgec.bas, suzgec.bit};
    const std::pair<const QString*, const char*> suzgecler[] = {
        {&suzgec.cekNo, " AND T.Cek_No = ?"},
        {&suzgec.hesapNo, " AND T.Hesap_No = ?"},
        {&suzgec.banka, " AND T.Banka = ?"},
        {&suzgec.sube, " AND l.Sube = ?"},
        {&suzgec.kimden, " AND g.Veren = ?"}};
    for (const auto& [metin, kosul] : suzgecler) {
        if (!metin->isEmpty()) {
            sql += QLatin1String(kosul);
            degerler << metin->trimmed();
        }
    }
    // Cheques due on the same day follow the record number of their intake, or of their last
    // movement when they have none.
    sql += QStringLiteral(" ORDER BY l.Vade, COALESCE(T.Giris, T.Son), T.Son");
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    const bool cikis = cikisOnde(suzgec.liste);
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        // The numbers given to deger are positions in the final SELECT of portfoySorgusu; a column
        // inserted there shifts those after it.
        const QString girisNo = s.deger(0).toString();
        const QString veren = s.deger(1).toString();
        const QString girisTarihi = tarihHucresi(s.deger(2));
        const QString cikisNo = s.deger(4).toString();
        const QString hedef = hedefEtiketi(s.deger(5), s.deger(6), suzgec.liste);
        const QString cikisTarihi = tarihHucresi(s.deger(7));
        const QString para = s.deger(9).toString();
        // Starts as sixteen empty texts; cell 0 stays empty because the window draws the mark
        // there.
        QStringList r(PortfoySutunu::Sayi);
        r[1] = cikis ? cikisNo : girisNo;
        // A currency paraTuru doesn't know is formatted like YTL, while the cell beside it keeps
        // the stored text.
        r[2] = girisMaskesiyle(s.deger(8).toDouble(), paraTuru(para).value_or(Para::Ytl));
        r[3] = para;
        r[4] = tarihHucresi(s.deger(10));
        r[5] = s.deger(11).toString();
        r[6] = s.deger(12).toString();
        r[7] = s.deger(13).toString();
        r[8] = cikis ? hedef : veren;
        r[9] = cikis ? cikisTarihi : girisTarihi;
        r[10] = cikis ? girisNo : cikisNo;
        r[11] = cikis ? veren : hedef;
        r[12] = cikis ? girisTarihi : cikisTarihi;
        // The record number of the intake travels with the row so that aktarimHucreleri can look
        // up the bank account number later.
        r[13] = s.deger(3).isNull() ? QString() : s.deger(3).toString();
        r[14] = r[4];
        r[15] = s.deger(14).toString();
        satirlar << r;
    }
    return satirlar;
}

bool isaretlenebilir(const QStringList& satir, CekListesi liste) {
    if (liste == CekListesi::Cikan || satir.value(PortfoySutunu::CekNo).isEmpty()) {
        return false;
    }
    // Outside the lists that show the exit first, Bordro2 holds the exit batch, so an empty one
    // means the cheque hasn't been passed on. In Takas that column holds the entry batch and says
    // nothing about it, so it isn't tested.
    return liste == CekListesi::Takas || satir.value(PortfoySutunu::Bordro2).isEmpty();
}

QString acilacakBordro(const QStringList& satir, CekListesi liste) {
    const QString bir = satir.value(PortfoySutunu::Bordro1);
    const QString iki = satir.value(PortfoySutunu::Bordro2);
    // Tumu is laid out entry first, so the second batch is the exit. In the other lists the second
    // batch is used only when the first is empty, and the result is empty when both are.
    if (liste == CekListesi::Tumu) {
        return iki.isEmpty() ? bir : iki;
    }
    return bir.isEmpty() ? iki : bir;
}

PortfoyToplami portfoyToplami(QList<QStringList>& satirlar, const QList<bool>& isaretli,
                              const QDate& bugun, const QString& usdKuru, const QString& euroKuru) {
    double tum[3] = {0, 0, 0};
    double secili[3] = {0, 0, 0};
    VadeOrtalamasi ortalama;
    for (int i = 0; i < satirlar.size(); ++i) {
        QStringList& r = satirlar[i];
        // An empty amount ends the whole loop, not just this row. That suits the single blank row
        // the window puts in an empty list.
        if (r.value(PortfoySutunu::Tutar).isEmpty()) {
            break;
        }
        const double a = tutarOku(r[PortfoySutunu::Tutar]);
        const QString para = r.value(PortfoySutunu::ParaBirimi);
        const std::optional<Para> p = paraTuru(para);
        // A row in an unknown currency enters no total and keeps its amount text as it was.
        if (!p) {
            continue;
        }
        const std::optional<QDate> vade = tarihOku(r.value(PortfoySutunu::Vade));
        if (!vade) {
            // One unreadable due date stops the whole calculation, even on an unmarked row; the
            // rows before it have already had their amounts rewritten.
            throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Vade tarih değil"));
        }
        const int gun = gunFarki(*vade, bugun);
        r[PortfoySutunu::Tutar] = girisMaskesiyle(a, *p);
        // The value of Para is used as an index into three slots, so it must stay Ytl 0, Usd 1,
        // Euro 2, the order in which the totals are read out below.
        const int k = static_cast<int>(*p);
        tum[k] += a;
        // A mark list shorter than the rows is allowed; rows beyond its end count as unmarked.
        if (i < isaretli.size() && isaretli[i]) {
            secili[k] += a;
            ortalama.ekle(a, para, gun, tutarOku(usdKuru), tutarOku(euroKuru));
        }
    }
    PortfoyToplami t;
    t.ytl = girisMaskesiyle(secili[0], Para::Ytl);
    t.usd = girisMaskesiyle(secili[1], Para::Usd);
    t.euro = girisMaskesiyle(secili[2], Para::Euro);
    t.tumYtl = girisMaskesiyle(tum[0], Para::Ytl);
    t.tumUsd = girisMaskesiyle(tum[1], Para::Usd);
    t.tumEuro = girisMaskesiyle(tum[2], Para::Euro);
    // With no average, ortVd keeps its "0" and agrTrh stays empty. An average of 45 days on 1
    // March gives 15 April.
    if (const std::optional<int> gun = ortalama.gun()) {
        t.ortVd = QString::number(*gun);
        t.agrTrh = tarihMetni(bugun.addDays(*gun));
    }
    return t;
}

QStringList aktarimHucreleri(const QSqlDatabase& db, const QStringList& satir, const QDate& bugun) {
    QString hesapNo;
    bool sayi = false;
    const qlonglong giris = satir.value(PortfoySutunu::GirisKayitNo).toLongLong(&sayi);
    // An empty cell fails the conversion, so a cheque without an intake skips the query and goes
    // over with an empty account number.
    if (sayi) {
        hesapNo =
            tekDeger(db, QStringLiteral("SELECT Hesap_No FROM Cek_ WHERE Kayit_No = ?"), {giris})
                .toString();
    }
    const QString vade = satir.value(PortfoySutunu::Vade);
    const std::optional<QDate> v = tarihOku(vade);
    return {satir.value(PortfoySutunu::CekNo),
            hesapNo,
            satir.value(PortfoySutunu::Banka),
            satir.value(PortfoySutunu::Sube),
            satir.value(PortfoySutunu::Tutar),
            satir.value(PortfoySutunu::ParaBirimi),
            vade,
            v ? QString::number(gunFarki(*v, bugun)) : QString()};
}

QList<QPair<QString, QVariant>> cekEkstreHucreleri(const QList<QStringList>& satirlar,
                                                   const QDate& bas, const QDate& bit) {
    QList<QPair<QString, QVariant>> h;
    h << qMakePair(QStringLiteral("B3"), QVariant(bas));
    h << qMakePair(QStringLiteral("B4"), QVariant(bit));
    const auto tarih = [](const QString& metin) {
        const std::optional<QDate> d = tarihOku(metin);
        // Dates go out as date values, not text; an unreadable one becomes an invalid QVariant,
        // which `hucre` below leaves out of the list.
        return d ? QVariant(*d) : QVariant();
    };
    for (int i = 0; i < satirlar.size(); ++i) {
        const QStringList& r = satirlar[i];
        // The empty row of an empty list carries no cheque.
        if (r.value(PortfoySutunu::CekNo).isEmpty()) {
            continue;
        }
        // The sheet row follows the index in the list: index 0 goes to row 7 and index 3 to row
        // 10. A skipped row would therefore leave a gap.
        const QString s = QString::number(i + 7);
        const auto hucre = [&](const char* sutun, const QVariant& v) {
            if (v.isValid()) {
                h << qMakePair(QLatin1String(sutun) + s, v);
            }
        };
        hucre("A", r.value(1));
        hucre("B", tutarOku(r.value(2)));
        hucre("C", r.value(3));
        hucre("D", tarih(r.value(4)));
        hucre("E", r.value(5));
        hucre("F", r.value(6));
        hucre("G", r.value(7));
        hucre("H", r.value(8));
        hucre("I", tarih(r.value(9)));
        hucre("J", r.value(10));
        hucre("K", r.value(11));
        hucre("L", tarih(r.value(12)));
    }
    return h;
}

}  // namespace onm

namespace onm {

QStringList portfoyHesaplari(const QSqlDatabase& db) {
    // These titles come from TAMUNVAN, the column Veren is read from, so a chosen one can match
    // the sender filter of cekPortfoyu exactly.
    return ilkSutun(db, QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE Sil = 0 AND "
                                       "MID1 <> '000' ORDER BY MID1"));
}

}  // namespace onm
