#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "documents/FaturaOrtami.h"

namespace onm::test {

// One line of a saved invoice as the posting writes it.
struct YazilanKalem {
    QString sid;
    double miktar = 1;
    double fiyat = 0;  // YTL unit price, net of VAT
    double kdv = 18;
    double miktar2 = 0;  // in the second unit; 0 for a line in the first unit
    double iskOran = 0;
    double isk = 0;
    QVariant lot = 0;
    double maliyet = -1;  // the cost posting's amount; none below 0
    QString aciklama{};
    QString depo = QStringLiteral("01");
};

// An invoice saved as the postings write it, through the ledger writers.
struct YazilanFatura {
    QString no;
    int evrakKodu = 1;  // sales invoice
    int kalemKodu = 2;
    int kdvKodu = 3;
    QList<YazilanKalem> kalemler;
    QString para = QStringLiteral("YTL");
    double kur = 1;
    QDate tarih{2024, 3, 5};
    QVariant vade;  // a date or none
    QString aciklama = QStringLiteral("Mart sevkiyatı");
    bool kdvKaydi = true;
    int kdvDahil = 0;
    int genelIskonto = 0;
    double toplamIsk = 0;
    int iskBrmFyt = 0;
    bool taksit = false;
    QString plasiyer;  // a salesman's title; a commission posting names him
};

// The invoice window with two cards, one account, one depot and a salesman, and invoices saved
// through the ledger writers as the saves of the four invoice types write them.
class FaturaYuklemeTesti : public FaturaTesti {
  protected:
    void SetUp() override;
    // Saves the invoice; the Kayit_No of its lines in order.
    QStringList kaydet(const YazilanFatura& f);
    // Types the number into the number box and presses Enter, as the openers do.
    void numarayla(const QString& no);
};

}  // namespace onm::test
