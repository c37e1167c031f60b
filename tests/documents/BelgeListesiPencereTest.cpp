#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Yetki.h"
#include "documents/AcanPencereler.h"
#include "documents/ListeOrtami.h"
#include "documents/invoice/FATURA.h"
#include "documents/lists/FATURALIST.h"
#include "documents/lists/IRSALIYELIST.h"
#include "documents/lists/SATISLIST.h"
#include "documents/lists/SIPARISLIST.h"
#include "documents/order/SIPARIS.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ortak/CiktiYakalama.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "shell/USTFRAME.h"

namespace onm::test {
namespace {

namespace FS = FaturaSutunu;
namespace KS = SatirSutunu;

const char* const Listeler[] = {"FATURALIST", "IRSALIYELIST", "SIPARISLIST", "SATISLIST"};

// The spreadsheet's day number of a date.
double gunSayisi(const QDate& d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

// The list windows opened as the report panel opens them, driven by keys and clicks.
class ListePenceresiTest : public ListeTesti {
  protected:
    void SetUp() override {
        ListeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        pencereKaydet<FATURALIST>(QStringLiteral("FATURALIST"));
        pencereKaydet<IRSALIYELIST>(QStringLiteral("IRSALIYELIST"));
        pencereKaydet<SIPARISLIST>(QStringLiteral("SIPARISLIST"));
        pencereKaydet<SATISLIST>(QStringLiteral("SATISLIST"));
        for (const char* ad : Listeler) {
            hak(QString::fromLatin1(ad), 1, 0);
        }
        hak(QStringLiteral("SIPARIS"), 1, 1);
        const QString sablon = QDir(klasor.path()).filePath(QStringLiteral("Sablon"));
        QDir().mkpath(sablon);
        for (const char* ad : {"FtrList.xlsx", "IrsList.xlsx", "StEks.xlsx"}) {
            QFile::copy(QStringLiteral(ONM_SABLONLAR "/") + QString::fromLatin1(ad),
                        QDir(sablon).filePath(QString::fromLatin1(ad)));
        }
        oturum().UygulamaYolu = klasor.path();
        acanlar::anaPencereyiAc();
    }
    void TearDown() override {
        acanlar::anaPencereyiKapat();
        for (const char* ad : Listeler) {
            pencereKaydiniKaldir(QString::fromLatin1(ad));
        }
        pencereKaydiniKaldir(QStringLiteral("SIPARIS"));
        ListeTesti::TearDown();
    }

    template <typename T>
    T* listeAc(const char* ad) {
        T* w = acanlar::listeyiAc<T>(ad);
        EXPECT_NE(w, nullptr) << mesajlar.mesajlar.join('|').toStdString();
        return w;
    }

    // Lets a search finish: its later pages and the totals summed beside the window.
    static void bitir() {
        for (const char* ad : Listeler) {
            if (auto* l = qobject_cast<BelgeListesi*>(acikPencere(QString::fromLatin1(ad)))) {
                EXPECT_TRUE(acanlar::aramaBitti(l));
            }
        }
    }
    void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        olaylar();
        bitir();
    }
    // Types the letters, Turkish ones too, as key presses.
    static void yaz(QWidget* w, const QString& metin) {
        for (const QChar c : metin) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void tus(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        olaylar();
        bitir();
    }
    // Empties a box as a user does: everything selected, then deleted.
    void bosalt(QComboBox* k) {
        k->setFocus();
        QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(k, Qt::Key_Delete);
        olaylar();
    }

    static QStringList sutunu(const BelgeListesi* w, int c) {
        QStringList s;
        for (int r = 0; r < static_cast<int>(w->satirlar().size()); ++r) {
            s << w->hucre(r, c);
        }
        return s;
    }

    // "Excele Gönder" of the panel; the workbook written, read back.
    std::unique_ptr<CalismaKitabi> disaAktar(QWidget* yazdir, QRadioButton* excel,
                                             QWidget* gonder) {
        AcilanDosyalar y;
        tikla(yazdir);
        excel->setChecked(true);
        tikla(gonder);
        if (y.dosyalar.size() != 1) {
            ADD_FAILURE() << mesajlar.mesajlar.join('|').toStdString();
            return nullptr;
        }
        return CalismaKitabi::ac(y.son());
    }
};

// The invoice list: type-ahead, the search by the button, red "-" rows, the totals, a
// double-click that opens the row's own document, read-only under read-only rights.
// The area asked to close every window keeps the bars, so a list opened afterwards through
// the main window is placed beside them without a placement error.
TEST_P(ListePenceresiTest, BarsOutliveClosingAllWindows) {
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur);
        mesajlar.mesajlar.clear();
        auto* w = listeAc<IRSALIYELIST>("IRSALIYELIST");
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        EXPECT_GT(w->GRID1->height(), 0);
        const QPointer<QWidget> sol = ANAFORM::yuklu()->SolFrame;
        const QPointer<QWidget> ust = ANAFORM::yuklu()->UstFrame;
        ANAFORM::yuklu()->Mdi->closeAllSubWindows();
        olaylar();
        ASSERT_FALSE(sol.isNull());
        ASSERT_FALSE(ust.isNull());
        EXPECT_TRUE(sol->isVisible());
        EXPECT_TRUE(ust->isVisible());
        EXPECT_EQ(acikPencere(QStringLiteral("IRSALIYELIST")), nullptr);
    }
}

TEST_P(ListePenceresiTest, InvoiceListSearchesTotalsAndOpensRows) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
    auto* w = listeAc<FATURALIST>("FATURALIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DtBas->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->DtBit->date(), QDate(2024, 12, 31));
    EXPECT_FALSE(w->MESGUL->isVisible());
    EXPECT_EQ(w->TxtYtlTplm->text(), "0,00");
    EXPECT_EQ(w->CmbYzc->currentText(), "Varsayılan");

    // Typing the beginning completes the title, the rest selected; Backspace deletes the last
    // letter and does not complete again.
    w->CmbHspAd->setFocus();
    yaz(w->CmbHspAd, QStringLiteral("ış"));
    olaylar();
    EXPECT_EQ(w->CmbHspAd->currentText(), "Işık Ticaret");
    EXPECT_EQ(w->CmbHspAd->lineEdit()->selectedText(), "ık Ticaret");
    tus(w->CmbHspAd, Qt::Key_Backspace);
    EXPECT_EQ(w->CmbHspAd->currentText(), "Işık Ticare");
    yaz(w->CmbHspAd, QStringLiteral("t"));
    olaylar();
    EXPECT_EQ(w->CmbHspAd->currentText(), "Işık Ticaret");

    tikla(w->BtnAra);
    EXPECT_TRUE(w->MESGUL->isVisible());
    EXPECT_EQ(w->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(w->Bar->value(), w->Bar->maximum());
    EXPECT_EQ(sutunu(w, FS::EvrakNo), (QStringList{"A77"}));
    // Each total is its column's: the USD invoice's YTL value lowers the YTL total as the YTL
    // column lists it.
    EXPECT_EQ(w->TxtDvz1Tplm->text(), "-169,92");
    EXPECT_EQ(w->TxtYtlTplm->text(), "-212,40");
    const QAbstractItemModel* m = w->GRID1->model();
    EXPECT_EQ(m->data(m->index(0, FS::BA), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(0, FS::Usd), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));
    EXPECT_FALSE(m->data(m->index(0, FS::EvrakNo), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(w->GRID1->isColumnHidden(FS::KytNo));
    EXPECT_EQ(m->headerData(FS::Ytl, Qt::Horizontal).toString(), "Tutar YTL");

    // The search reads the filters as they stand: no account, every invoice.
    bosalt(w->CmbHspAd);
    tikla(w->BtnAra);
    EXPECT_EQ(sutunu(w, FS::EvrakNo), (QStringList{"100", "A77"}));
    EXPECT_EQ(sutunu(w, FS::Ytl), (QStringList{"212,40", "212,40"}));
    EXPECT_EQ(w->TxtYtlTplm->text(), "0,00");
    EXPECT_FALSE(m->data(m->index(0, FS::BA), Qt::ForegroundRole).isValid());

    // A double-click opens the purchase invoice in the invoice window, its type locked.
    acanlar::ciftTikla(w->GRID1, 1, FS::EvrakNo);
    auto* f = qobject_cast<FATURA*>(acikPencere(QStringLiteral("FATURA")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtFtrNo->text(), "A77");
    EXPECT_EQ(f->Cmbİslm->currentText(), "Alış Faturası");
    EXPECT_FALSE(f->Cmbİslm->isEnabled());
    EXPECT_EQ(f->CmbHspAd->currentText(), "Işık Ticaret");
    EXPECT_TRUE(f->KAYDET->isEnabled());
    EXPECT_EQ(w->satirlar().size(), 2u);

    // Read-only rights on invoices: the invoice opens with nothing to write.
    hak(QStringLiteral("FATURA"), 1, 0);
    acanlar::ciftTikla(w->GRID1, 0, FS::EvrakNo);
    f = qobject_cast<FATURA*>(acikPencere(QStringLiteral("FATURA")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtFtrNo->text(), "100");
    EXPECT_FALSE(f->KAYDET->isEnabled());
    EXPECT_FALSE(f->Sil_->isEnabled());

    // No rights: refused, nothing else happens.
    pencereyiKapat(f);
    olaylar();
    hak(QStringLiteral("FATURA"), 0, 0);
    mesajlar.mesajlar.clear();
    acanlar::ciftTikla(w->GRID1, 0, FS::EvrakNo);
    EXPECT_EQ(acikPencere(QStringLiteral("FATURA")), nullptr);
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{"Bu modüle Giriş Yetkiniz Yoktur."}));

    // The empty row of an empty list opens nothing.
    hak(QStringLiteral("FATURA"), 1, 1);
    w->TxtFtrBas->setFocus();
    yaz(w->TxtFtrBas, QStringLiteral("Z"));
    tikla(w->BtnAra);
    EXPECT_TRUE(w->satirlar().empty());
    EXPECT_EQ(w->GRID1->model()->rowCount(), 1);
    EXPECT_EQ(w->TxtYtlTplm->text(), "0,00");
    acanlar::ciftTikla(w->GRID1, 0, FS::EvrakNo);
    EXPECT_EQ(acikPencere(QStringLiteral("FATURA")), nullptr);
}

// A sales and a purchase invoice under one number: the purchase invoice's row opens the purchase
// invoice, though the number's first lines are the sales invoice's; the other row, in the window
// still open, its sales invoice.
TEST_P(ListePenceresiTest, SharedNumberOpensTheRowsOwnInvoice) {
    belge("Satış Faturası", "700", ikiKalem);
    belge("Alış Faturası", "701", ucKalem, ParaYtl, "002");
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET Evrak_No = '700' WHERE Evrak_No = '701'"));
    auto* w = listeAc<FATURALIST>("FATURALIST");
    ASSERT_NE(w, nullptr);
    tikla(w->BtnAra);
    const QStringList turler = sutunu(w, FS::EvrakTuru);
    ASSERT_EQ(sutunu(w, FS::EvrakNo), (QStringList{"700", "700"}));
    const int alis = static_cast<int>(turler.indexOf(QStringLiteral("Alış Faturası")));
    ASSERT_GE(alis, 0);
    acanlar::ciftTikla(w->GRID1, alis, FS::EvrakNo);
    auto* f = qobject_cast<FATURA*>(acikPencere(QStringLiteral("FATURA")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TxtFtrNo->text(), "700");
    EXPECT_EQ(f->Cmbİslm->currentText(), "Alış Faturası");
    EXPECT_FALSE(f->Cmbİslm->isEnabled());
    EXPECT_EQ(f->CmbHspAd->currentText(), "Işık Ticaret");
    EXPECT_EQ(f->kayitliTur(), "Alış Faturası");
    ASSERT_EQ(f->model().kalemSayisi(), 2);
    EXPECT_EQ(f->model().kalem(0).miktar.duzMetin(), "3");

    acanlar::ciftTikla(w->GRID1, 1 - alis, FS::EvrakNo);
    f = qobject_cast<FATURA*>(acikPencere(QStringLiteral("FATURA")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Cmbİslm->currentText(), "Satış Faturası");
    EXPECT_EQ(f->CmbHspAd->currentText(), "Çağrı Ltd.");
    EXPECT_EQ(f->kayitliTur(), "Satış Faturası");
    ASSERT_EQ(f->model().kalemSayisi(), 2);
    EXPECT_EQ(f->model().kalem(0).miktar.duzMetin(), "2");
}

// The invoice list's export: the search's dates, one sheet row per row from row 7 with dates as
// dates and amounts as numbers; an empty list writes the dates only.
TEST_P(ListePenceresiTest, InvoiceListExportsWhatItShows) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
    auto* w = listeAc<FATURALIST>("FATURALIST");
    ASSERT_NE(w, nullptr);
    tikla(w->BtnAra);
    auto kitap = disaAktar(w->BtnYzdr, w->OpExc, w->StyleButon6);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("B3").toDouble(), gunSayisi(QDate(2024, 1, 1)));
    EXPECT_EQ(kitap->oku("B4").toDouble(), gunSayisi(QDate(2024, 12, 31)));
    EXPECT_EQ(kitap->oku("A7").toDouble(), gunSayisi(QDate(2024, 3, 1)));
    EXPECT_EQ(kitap->oku("B7").toString(), "100");
    EXPECT_EQ(kitap->oku("C7").toString(), "Satış Faturası");
    EXPECT_EQ(kitap->oku("D7").toString(), "Çağrı Ltd.");
    EXPECT_EQ(kitap->oku("E7").toString(), "Mart");
    EXPECT_EQ(kitap->oku("F7").toString(), "+");
    EXPECT_DOUBLE_EQ(kitap->oku("G7").toDouble(), 212.4);
    EXPECT_EQ(kitap->oku("K7").toString(), "YTL");
    EXPECT_EQ(kitap->oku("L7").toDouble(), gunSayisi(QDate(2024, 4, 1)));
    EXPECT_EQ(kitap->oku("F8").toString(), "-");
    EXPECT_DOUBLE_EQ(kitap->oku("H8").toDouble(), 169.92);
    EXPECT_DOUBLE_EQ(kitap->oku("J8").toDouble(), 1.25);
    EXPECT_TRUE(kitap->oku("A9").isNull());

    w->TxtFtrBas->setFocus();
    yaz(w->TxtFtrBas, QStringLiteral("Z"));
    tikla(w->BtnAra);
    kitap = disaAktar(w->BtnYzdr, w->OpExc, w->StyleButon6);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("B3").toDouble(), gunSayisi(QDate(2024, 1, 1)));
    EXPECT_TRUE(kitap->oku("A7").isNull());
    EXPECT_TRUE(kitap->oku("B7").isNull());
}

// The dispatch-note list: Enter and Right arrow in the stock-name box run the search; a
// double-click opens the note in its window.
TEST_P(ListePenceresiTest, DispatchListSearchesFromTheStockNameBox) {
    belge("Alış İrsaliyesi", "I1", {{"0001", "5", "Adet", "40", "200"}}, ParaYtl, "002");
    belge("Satış İrsaliyesi", "I2", {{"0002", "1", "Adet", "30", "30"}});
    auto* w = listeAc<IRSALIYELIST>("IRSALIYELIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CmbStAd->count(), 2);
    w->CmbStAd->setFocus();
    yaz(w->CmbStAd, QStringLiteral("mon"));
    olaylar();
    EXPECT_EQ(w->CmbStAd->currentText(), "Montaj");
    tus(w->CmbStAd, Qt::Key_Return);
    olaylar();
    EXPECT_EQ(sutunu(w, KS::EvrakNo), (QStringList{"I2"}));
    EXPECT_EQ(sutunu(w, KS::BA), (QStringList{"-"}));

    bosalt(w->CmbStAd);
    yaz(w->CmbStAd, QStringLiteral("La"));
    tus(w->CmbStAd, Qt::Key_Right);
    olaylar();
    EXPECT_EQ(sutunu(w, KS::EvrakNo), (QStringList{"I1"}));
    EXPECT_EQ(sutunu(w, KS::Miktar), (QStringList{"5"}));

    acanlar::ciftTikla(w->GRID1, 0, KS::EvrakNo);
    QWidget* irs = acikPencere(QStringLiteral("IRSALIYE"));
    ASSERT_NE(irs, nullptr);
    EXPECT_EQ(denetimMetni(irs, "TxtFtrNo"), "I1");
    EXPECT_EQ(denetimMetni(irs, "CmbHspAd"), "Işık Ticaret");
    EXPECT_EQ(denetimMetni(irs, "Cmbİslm"), "Alış İrsaliyesi");

    auto kitap = disaAktar(w->BtnYzdr, w->OpExc, w->StyleButon6);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("B7").toString(), "I1");
    EXPECT_EQ(kitap->oku("E7").toString(), "A1");
    EXPECT_DOUBLE_EQ(kitap->oku("H7").toDouble(), 5);
    EXPECT_DOUBLE_EQ(kitap->oku("J7").toDouble(), 40);
}

// The order list reads its types on load; a double-click opens the order window by name.
TEST_P(ListePenceresiTest, OrderListOpensTheOrderWindowByName) {
    pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));
    EvrakModeli m = belgeModeli(SatisSiparisi, QStringLiteral("S9"),
                                {{"0001", "2", "Adet", "50", "100", "18", "", "0"}});
    ASSERT_EQ(siparisKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    auto* w = listeAc<SIPARISLIST>("SIPARISLIST");
    ASSERT_NE(w, nullptr);
    QStringList turler;
    for (int i = 0; i < w->Cmbİslm->count(); ++i) {
        turler << w->Cmbİslm->itemText(i);
    }
    EXPECT_EQ(turler, (QStringList{"Satış Siparişi", "Alış Siparişi"}));
    tikla(w->BtnAra);
    EXPECT_EQ(sutunu(w, KS::EvrakNo), (QStringList{"S9"}));
    acanlar::ciftTikla(w->GRID1, 0, KS::EvrakNo);
    auto* sip = qobject_cast<SIPARIS*>(acikPencere(QStringLiteral("SIPARIS")));
    ASSERT_NE(sip, nullptr);
    EXPECT_TRUE(pencereYetkisi(sip) == YetkiTam);
    // The order window has loaded the order of the row.
    EXPECT_EQ(sip->TxtFtrNo->text(), QStringLiteral("S9"));
    EXPECT_EQ(sip->Cmbİslm->currentText(), SatisSiparisi);
    EXPECT_FALSE(sip->Cmbİslm->isEnabled());
    EXPECT_EQ(sip->model().kalemSayisi(), 1);
    EXPECT_EQ(sip->TxtHsp->text(), QStringLiteral("001"));
}

// Sales by stock: the account chosen from the list, the total of both sides, the export under
// the title of the account searched even after the box changed.
TEST_P(ListePenceresiTest, SalesByStockTotalsAndExportsTheAccountSearched) {
    belge("Satış Faturası", "100", {{"0001", "3", "Adet", "50", "150"}});
    belge("Alış Faturası", "A1", {{"0002", "2", "Adet", "30", "60"}});
    auto* w = listeAc<SATISLIST>("SATISLIST");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->satirlar().empty());
    EXPECT_EQ(w->TxtYtlTplm->text(), "0,00");
    // Before an account was searched there is no title to export under.
    mesajlar.mesajlar.clear();
    tikla(w->BtnYzdr);
    tikla(w->StyleButon3);
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{"Hesap Bulunamadı."}));
    tikla(w->StyleButon1);
    w->CmbHsp->setFocus();
    yaz(w->CmbHsp, QStringLiteral("çağ"));
    olaylar();
    EXPECT_EQ(w->CmbHsp->currentText(), "Çağrı Ltd.");
    tikla(w->BtnAra);
    ASSERT_EQ(w->satirlar().size(), 2u);
    EXPECT_EQ(w->hucre(0, 4), "-3");
    EXPECT_EQ(w->hucre(0, 6), "50,00");
    EXPECT_EQ(w->hucre(1, 4), "2");
    EXPECT_EQ(w->TxtYtlTplm->text(), "210,00");

    bosalt(w->CmbHsp);
    yaz(w->CmbHsp, QStringLiteral("ış"));
    olaylar();
    auto kitap = disaAktar(w->BtnYzdr, w->OpExc, w->StyleButon3);
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("B4").toString(), "Çağrı Ltd.");
    EXPECT_EQ(kitap->oku("F5").toDouble(), gunSayisi(QDate(2024, 12, 31)));
    EXPECT_EQ(kitap->oku("A8").toString(), "A1");
    EXPECT_DOUBLE_EQ(kitap->oku("C8").toDouble(), -3);
    EXPECT_DOUBLE_EQ(kitap->oku("F9").toDouble(), 60);
}

// The report panel's buttons open the four lists; filled with data they are drawn whole. With
// ONM_EKRAN_KLASORU set (on a real display) each list is saved as a picture there.
TEST_P(ListePenceresiTest, ReportPanelOpensTheFourListsFilled) {
    belge("Satış Faturası", "100", ucKalem);
    belge("Alış Faturası", "A77", ucKalem, ParaUsd, "002");
    belge("Satış İade Faturası", "R5", ikiKalem, ParaEuro);
    belge("Alış İrsaliyesi", "I1", {{"0001", "5", "Adet", "40", "200"}}, ParaYtl, "002");
    belge("Satış İrsaliyesi", "I2", {{"0002", "1", "Adet", "30", "30"}});
    siparis(EvrakKodu::Alis_Siparisi, QStringLiteral("S1"), QStringLiteral("0001"), 10, 40);
    siparis(EvrakKodu::Satis_Siparisi, QStringLiteral("S2"), QStringLiteral("0002"), 4, 55);
    hak(QStringLiteral("RAPORLAR"), 1, 1);
    const Acilis r = FORMAC(QStringLiteral("RAPORLAR"), QStringLiteral("RAPORLAR"));
    ASSERT_TRUE(r);
    const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
    const struct {
        const char* dugme;
        const char* pencere;
    } dugmeler[] = {{"BtnFtr", "FATURALIST"},
                    {"StyleButon4", "IRSALIYELIST"},
                    {"StyleButon3", "SIPARISLIST"},
                    {"StyleButon11", "SATISLIST"}};
    for (const auto& d : dugmeler) {
        SCOPED_TRACE(d.pencere);
        auto* dugme = r.pencere->findChild<StyleButon*>(QString::fromLatin1(d.dugme));
        ASSERT_NE(dugme, nullptr);
        tikla(dugme);
        QWidget* w = acikPencere(QString::fromLatin1(d.pencere));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(ANAFORM::yuklu());
        olaylar();
        if (auto* satis = qobject_cast<SATISLIST*>(w)) {
            satis->CmbHsp->setFocus();
            yaz(satis->CmbHsp, QStringLiteral("çağ"));
            tikla(satis->BtnAra);
            EXPECT_FALSE(satis->satirlar().empty());
        } else {
            auto* liste = qobject_cast<BelgeListesi*>(w);
            ASSERT_NE(liste, nullptr);
            tikla(liste->BtnAra);
            EXPECT_FALSE(liste->satirlar().empty());
            EXPECT_TRUE(liste->GRID1->isVisible());
        }
        if (!klasor.isEmpty()) {
            olaylar();
            QWidget* kutu = pencereKutusu(w);
            kutu->grab().save(QDir(klasor).filePath(QString::fromLatin1(d.pencere) + ".png"));
        }
        w = nullptr;
        r.pencere->raise();
    }
}

ONM_MOTORLAR(ListePenceresiTest);

}  // namespace
}  // namespace onm::test
