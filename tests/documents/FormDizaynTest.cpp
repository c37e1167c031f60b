#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/FaturaOrtami.h"
#include "documents/invoice/Dizaynlar.h"
#include "documents/invoice/FORMDIZAYN.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm::test {
namespace {

// The layout designer opened through the registry as the tools panel opens it, on a company
// with the delivered layouts.
class FormDizayn : public FaturaTesti {
  protected:
    void SetUp() override {
        FaturaTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        pencereKaydet<FORMDIZAYN>(QStringLiteral("FORMDIZAYN"));
    }
    void TearDown() override {
        pencereKaydiniKaldir(QStringLiteral("FORMDIZAYN"));
        FaturaTesti::TearDown();
    }

    FORMDIZAYN* tasarim(int yazma = 1) {
        hak(QStringLiteral("FORMDIZAYN"), 1, yazma);
        const int cevap = YETKIKONTROL(QStringLiteral("FORMDIZAYN")).value_or(YetkiYok);
        d = qobject_cast<FORMDIZAYN*>(pencereYukle(QStringLiteral("FORMDIZAYN")));
        if (d != nullptr) {
            yetkiIsaretle(d, cevap);
            pencereYetkisiUygula(QStringLiteral("FORMDIZAYN"), d, cevap);
            olaylar();
        }
        return d;
    }

    // The grid row whose field name is `alan`; -1 when none.
    int satirBul(const QString& alan) const {
        for (int i = 0; i < d->GRID1->rowCount(); ++i) {
            if (d->GRID1->item(i, 1) != nullptr && d->GRID1->item(i, 1)->text() == alan) {
                return i;
            }
        }
        return -1;
    }

    void tikla(int satir) {
        QTableWidgetItem* oge = d->GRID1->item(satir, 1);
        d->GRID1->scrollToItem(oge);
        QTest::mouseClick(d->GRID1->viewport(), Qt::LeftButton, {},
                          d->GRID1->visualItemRect(oge).center());
        olaylar();
    }

    QString konum(const QString& alan) const {
        return tekDeger(sirket(),
                        "SELECT Konum FROM Dzyn WHERE Dzyn_Adi = 'FATURA' AND Alan_Adi = ?", {alan})
            .toString();
    }

    QPointer<FORMDIZAYN> d;
};

// Typing the start of a layout name completes it and lists its rows; a position shows split
// into column letter and row; a picked row saved unchanged is written back the same, one with
// a new row number gets it.
TEST_P(FormDizayn, ListPickAndChange) {
    calistir(sirket(), "UPDATE Dzyn SET Durum = 0 WHERE Alan_Adi = 'Vade_Tarihi'");
    ASSERT_TRUE(tasarim());
    yaz(d->CmbDzyn, QStringLiteral("fat"));
    olaylar();
    EXPECT_EQ(d->CmbDzyn->currentText(), QStringLiteral("FATURA"));
    EXPECT_EQ(d->CmbDzyn->lineEdit()->selectedText(), QStringLiteral("URA"));
    const int adres = satirBul(QStringLiteral("Adres"));
    ASSERT_GE(adres, 0);
    EXPECT_EQ(d->GRID1->item(adres, 2)->text(), QStringLiteral("B"));
    EXPECT_EQ(d->GRID1->item(adres, 3)->text(), QStringLiteral("7"));
    EXPECT_EQ(d->GRID1->item(adres, 4)->text(), QStringLiteral("."));
    EXPECT_TRUE(d->GRID1->item(satirBul(QStringLiteral("Vade_Tarihi")), 4)->text().isEmpty());

    // The first line row has no column letter: its first digit shows as one.
    tikla(satirBul(QStringLiteral("Kalemler")));
    EXPECT_EQ(d->CmbDky->currentText(), QStringLiteral("1"));
    EXPECT_EQ(d->TxtYty->text(), QStringLiteral("5"));
    d->KAYDET->click();
    olaylar();
    EXPECT_EQ(konum(QStringLiteral("Kalemler")), QStringLiteral("15"));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı.")});
    EXPECT_TRUE(d->TxtId->text().isEmpty());  // ready for the next row

    tikla(satirBul(QStringLiteral("Adres")));
    EXPECT_TRUE(d->ChkAct->isChecked());
    EXPECT_EQ(d->TxtAln->text(), QStringLiteral("Adres"));
    yaz(d->TxtYty, QStringLiteral("8"));
    d->ChkAct->click();
    d->KAYDET->click();
    olaylar();
    EXPECT_EQ(konum(QStringLiteral("Adres")), QStringLiteral("B8"));
    EXPECT_EQ(tekDeger(sirket(),
                       "SELECT Durum FROM Dzyn WHERE Alan_Adi = 'Adres' AND "
                       "Dzyn_Adi = 'FATURA'")
                  .toInt(),
              0);
    EXPECT_TRUE(d->GRID1->item(satirBul(QStringLiteral("Adres")), 4)->text().isEmpty());
}

// "Yeni" then "Kaydet" adds a row to the layout named; "Sil" asks, and deletes only a picked
// row; a row number that is no number is refused on leaving its box.
TEST_P(FormDizayn, AddDeleteAndRowNumberCheck) {
    ASSERT_TRUE(tasarim());
    yaz(d->CmbDzyn, QStringLiteral("YENI_FORM"));
    olaylar();
    EXPECT_EQ(d->GRID1->rowCount(), 1);  // headings and one blank row
    d->YENI->click();
    yaz(d->TxtAln, QStringLiteral("Ftr_No"));
    yaz(d->CmbDky, QStringLiteral("K"));
    yaz(d->TxtYty, QStringLiteral("abc"));
    QTest::keyClick(d->TxtYty, Qt::Key_Tab);
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Lütfen Geçerli Değer Giriniz.")});
    EXPECT_EQ(d->TxtYty->text(), QStringLiteral("1"));
    yaz(d->TxtYty, QStringLiteral("3"));
    d->ChkAct->click();
    d->KAYDET->click();
    olaylar();
    EXPECT_EQ(tekDeger(sirket(),
                       "SELECT Konum FROM Dzyn WHERE Dzyn_Adi = 'YENI_FORM' AND "
                       "Alan_Adi = 'Ftr_No' AND Durum = 1")
                  .toString(),
              QStringLiteral("K3"));
    ASSERT_EQ(d->GRID1->rowCount(), 1);
    EXPECT_EQ(d->GRID1->item(0, 1)->text(), QStringLiteral("Ftr_No"));

    // Nothing picked: the question comes, nothing goes.
    mesajlar.mesajlar.clear();
    d->Sil_->click();
    olaylar();
    EXPECT_EQ(sorular.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    tikla(0);
    soruCevabi = false;
    d->Sil_->click();
    EXPECT_EQ(tekDeger(sirket(), "SELECT COUNT(*) FROM Dzyn WHERE Dzyn_Adi = 'YENI_FORM'").toInt(),
              1);
    soruCevabi = true;
    d->Sil_->click();
    olaylar();
    EXPECT_EQ(sorular.last(),
              QStringLiteral("Seçilen Dizayn satırı Silinecektir. Devam edilsin mi?"));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Silme İşlemi Tamamlandı.")});
    EXPECT_EQ(tekDeger(sirket(), "SELECT COUNT(*) FROM Dzyn WHERE Dzyn_Adi = 'YENI_FORM'").toInt(),
              0);
    EXPECT_EQ(d->GRID1->rowCount(), 1);
    EXPECT_EQ(d->GRID1->item(0, 1), nullptr);

    // Saving the deleted row again is an error, not a silent new row.
    mesajlar.mesajlar.clear();
    d->KAYDET->click();
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_EQ(tekDeger(sirket(), "SELECT COUNT(*) FROM Dzyn WHERE Dzyn_Adi = 'YENI_FORM'").toInt(),
              0);
}

// A layout row picked; meanwhile another user moves it, or deletes it. The first user's save
// and delete are refused in words and write nothing; the list read again, the row picked anew
// is saved, and saved again after a pick.
TEST_P(FormDizayn, ARowAnotherUserChangedIsNotWrittenOver) {
    for (const bool silinir : {false, true}) {
        for (const bool silerek : {false, true}) {
            SCOPED_TRACE(std::string(silinir ? "deleted" : "moved") +
                         (silerek ? ", then deleted" : ", then saved"));
            const QString alan = QStringLiteral("Alan%1%2").arg(int(silinir)).arg(int(silerek));
            ASSERT_EQ(dizaynlar::kaydet(sirket(), {}, QStringLiteral("FATURA"), alan,
                                        QStringLiteral("C3"), true, {}),
                      std::nullopt);
            ASSERT_TRUE(tasarim());
            yaz(d->CmbDzyn, QStringLiteral("FATURA"));
            olaylar();
            tikla(satirBul(alan));
            ASSERT_EQ(d->TxtAln->text(), alan);
            baskaKullanici([&](const QSqlDatabase& ikinci) {
                for (const DizaynSatiri& r :
                     dizaynlar::satirlar(ikinci, QStringLiteral("FATURA"))) {
                    if (r.alan == alan) {
                        ASSERT_EQ(
                            silinir ? dizaynlar::sil(ikinci, r.id, r.surum)
                                    : dizaynlar::kaydet(ikinci, r.id, QStringLiteral("FATURA"),
                                                        alan, QStringLiteral("D9"), true, r.surum),
                            std::nullopt);
                    }
                }
            });
            const QString sonra = konum(alan);
            mesajlar.mesajlar.clear();
            yaz(d->TxtYty, QStringLiteral("5"));
            (silerek ? d->Sil_ : d->KAYDET)->click();
            olaylar();
            EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
            EXPECT_EQ(konum(alan), sonra) << "nothing written";
            if (!silinir && !silerek) {
                // The list read again, as the layout's name typed anew reads it.
                d->CmbDzyn->setEditText(QString());
                d->CmbDzyn->setEditText(QStringLiteral("FATURA"));
                olaylar();
                for (const char* yer : {"5", "6"}) {
                    tikla(satirBul(alan));
                    yaz(d->TxtYty, QString::fromLatin1(yer));
                    d->KAYDET->click();
                    olaylar();
                    EXPECT_EQ(konum(alan), QStringLiteral("D") + QString::fromLatin1(yer));
                }
            }
            d->close();
            olaylar();
        }
    }
}

TEST_P(FormDizayn, ReadOnlyWritesNothing) {
    ASSERT_TRUE(tasarim(0));
    for (StyleButon* b : {d->YENI, d->KAYDET, d->Sil_}) {
        EXPECT_FALSE(b->isEnabled());
    }
    const int once = tekDeger(sirket(), "SELECT COUNT(*) FROM Dzyn").toInt();
    d->TxtAln->setText(QStringLiteral("Ftr_No"));
    d->KAYDET_Click();
    EXPECT_EQ(tekDeger(sirket(), "SELECT COUNT(*) FROM Dzyn").toInt(), once);
}

ONM_MOTORLAR(FormDizayn);

}  // namespace
}  // namespace onm::test
