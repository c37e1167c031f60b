#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace onm {

// One side of a posting: main account, group and account code.
struct HesapUclusu {
    int ana = 0;
    QString grup;
    QString hesap;
};

// The posting record a window fills before it calls a writer, one field per column the
// writers feed. A QVariant field may hold no value, a number, a text or a date. The writers
// change only SonKayitNo, iskonto, Alis_Kyt_No and Lot_No; everything else keeps its value
// for the next posting, so a window starts each document with sifirla().
struct KayitTamponu {
    // Header.
    QVariant Tarih;  // a date, or a "DD.MM.YYYY" text
    QVariant B_Hs;
    QVariant B_Gr;
    QVariant B_MID;
    qint16 A_Hs = 0;
    QVariant A_Gr;
    QVariant A_MID;
    QVariant Evrak_Kodu;
    QVariant Evrak_No;
    QVariant islem_Kod;
    // Amount row.
    QVariant Aciklama;
    QVariant islem_Dvz;
    QVariant Doviz_Kuru;
    QVariant iskonto_Oran;
    QVariant iskonto;
    QString Vade;  // "DD.MM.YYYY" or empty
    QVariant Tutar_Ytl;
    QVariant B_Fiyat;
    QVariant Tutar_Dvz1;
    double Tutar_Dvz2 = 0;
    QVariant Alis_Kyt_No;
    QVariant KDV;
    QVariant Sip_Veren;
    // Stock row. An empty Lot_No text asks for the next lot.
    QVariant Lot_No;
    QVariant Stok_Kodu;
    QVariant Giren1;
    QVariant Cikan1;
    QVariant Birim1;
    QVariant Giren2;
    QVariant Cikan2;
    QVariant Birim2;
    QVariant Aciklama1;
    QVariant Aciklama2;
    QVariant Depo_Kodu;
    // What the line showed in its document's window, kept beside its stock row: the YTL price
    // its amount was worked from and, with VAT included, its amount and price with VAT (each
    // may be empty). None: the line is what the writer stores, its amount worked from its own
    // price and nothing of it shown with VAT.
    struct GosterilenKalem {
        QVariant girilenFiyat;
        QVariant kdvDahilTutar;
        QVariant kdvDahilFiyat;
    };
    std::optional<GosterilenKalem> Gosterilen;
    // Cheque row.
    QVariant Hesap_No;
    QVariant Banka;
    QVariant Sube;
    QVariant CekVade;
    QVariant Tutar;
    QVariant Para_Birim;
    QVariant Cek_No;
    // The posting an update writer rewrites (as text; empty for a new line), and the one just
    // written.
    QVariant HedefKayitNo;
    QVariant SonKayitNo;

    // The header's debit and credit accounts.
    void taraflariYaz(const HesapUclusu& borc, const HesapUclusu& alacak) {
        B_Hs = borc.ana;
        B_Gr = borc.grup;
        B_MID = borc.hesap;
        A_Hs = static_cast<qint16>(alacak.ana);
        A_Gr = alacak.grup;
        A_MID = alacak.hesap;
    }

    // Every field back to its state at start, so nothing of an earlier document reaches a row.
    void sifirla() { *this = KayitTamponu{}; }
};

KayitTamponu& kayitTamponu();

}  // namespace onm
