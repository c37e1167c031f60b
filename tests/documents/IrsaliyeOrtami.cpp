/*
 * Drives an open document window with typed text, Enter keys and clicks, and reads back its grid,
 * totals and messages. belgeAc loads a window by its registered name and keeps it in b, and the
 * typing and grid helpers use b without a null check, so a test must assert the opening first. b
 * is a QPointer and turns null when the window is destroyed, which is how acanlarBelgeyiAcar sees
 * that a close went through.
 */
#include "documents/IrsaliyeOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QTest>

#include "core/Yetki.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm::test {

void BelgeTesti::SetUp() {
    FaturaTesti::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before more is set up.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // belgeAc asks for the rights at each opening, so a test can call hak again before it opens
    // the window.
    hak(QStringLiteral("IRSALIYE"), 1, 1);
    pencereKaydet<IRSALIYE>(QStringLiteral("IRSALIYE"));
}

// GoogleTest runs this even after SetUp returned early, so the name may not have been registered.
void BelgeTesti::TearDown() {
    FaturaTesti::TearDown();
    pencereKaydiniKaldir(QStringLiteral("IRSALIYE"));
}

EvrakPenceresi* BelgeTesti::belgeAc(const QString& ad) {
    const int cevap = YETKIKONTROL(ad).value_or(YetkiYok);
    b = qobject_cast<EvrakPenceresi*>(pencereYukle(ad));
    if (b != nullptr) {
        yetkiIsaretle(b, cevap);
        pencereYetkisiUygula(ad, b, cevap);
        QApplication::setActiveWindow(alan.get());
        olaylar();
    }
    return b;
}

IRSALIYE* BelgeTesti::irsaliyeAc() {
    return qobject_cast<IRSALIYE*>(belgeAc(QStringLiteral("IRSALIYE")));
}

void BelgeTesti::satirGir(const QString& kod, const QString& miktar, const QString& fiyat,
                          const QString& iskonto) {
    // The code comes first because its Enter loads the stock that the later boxes build on. If a
    // stock question is answered with no, no line is added, so callers check kalemSayisi.
    yaz(b->TxtStkKd, kod);
    enter(b->TxtStkKd);
    yaz(b->TxtMktr1, miktar);
    enter(b->TxtMktr1);
    enter(b->CmbBrm);
    yaz(b->CmbBrmFyt, fiyat);
    enter(b->CmbBrmFyt);
    enter(b->CmbPr);
    yaz(b->Cmbİsk, iskonto);
    enter(b->Cmbİsk);
    enter(b->Txtİsk);
    enter(b->TxtTtr);
}

void BelgeTesti::basligiYaz(const QString& tur) {
    yaz(b->CmbHspAd, QStringLiteral("Çağrı Ltd."));
    enter(b->CmbHspAd);
    yaz(b->Cmbİslm, tur);
    enter(b->Cmbİslm);
}

void BelgeTesti::tikla(QWidget* dugme) {
    QTest::mouseClick(dugme, Qt::LeftButton);
    olaylar();
}

QString BelgeTesti::sonMesaj() const {
    // With no messages the index is -1, for which value() returns an empty string.
    return mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1);
}

QStringList BelgeTesti::izgara() const {
    QStringList l;
    // The bound is the model's line count because the grid has one row more than there are lines.
    // Cell j of line i lands at i * (KalemAciklama + 1) + j.
    for (int i = 0; i < b->model().kalemSayisi(); ++i) {
        for (int j = 0; j <= KalemAciklama; ++j) {
            const QString h = hucreMetni(i, j);
            l << (j == KalemDepo                                         ? h.left(2)
                  : j == KalemMaliyetKayitNo && h == QStringLiteral("0") ? QString()
                                                                         : h);
        }
    }
    return l;
}

QString BelgeTesti::hucreMetni(int satir, int sutun) const {
    const QTableWidgetItem* oge = b->GRID1->item(satir, sutun);
    return oge == nullptr ? QString() : oge->text();
}

void BelgeTesti::toplamTablosu() {
    // T, I, A, K and G are the expected texts of the five total boxes, in the order checked below.
    // oran is typed only when genel is set. For "general discount", 250,00 less 10 % is 225,00,
    // its 18 % VAT is 40,50 and the sum is 265,50.
    struct Durum {
        const char* ad;
        bool kdvDahil;
        bool genel;
        const char* oran;
        const char* T;
        const char* I;
        const char* A;
        const char* K;
        const char* G;
    };
    // Lines: 2 x 100 less 10 % and 1 x 50, both at 18 % VAT. The general discount drops the
    // line discounts: the lines become 200 and 50. With VAT included the VAT is the VAT inside
    // 180 + 50 = 230: 230 x 18 / 118 = 35,0847 -> 35,08, the net 194,92 and TOPLAM 194,92 +
    // 20,00; with 10 % off the total the VAT inside 225,00: 34,3220 -> 34,32, the net 190,68.
    const Durum durumlar[] = {
        {"neither", false, false, "0", "250,00", "20,00", "230,00", "41,40", "271,40"},
        {"VAT included", true, false, "0", "214,92", "20,00", "194,92", "35,08", "230,00"},
        {"general discount", false, true, "10", "250,00", "25,00", "225,00", "40,50", "265,50"},
        {"both", true, true, "10", "250,00", "25,00", "190,68", "34,32", "225,00"},
    };
    for (const Durum& c : durumlar) {
        b->YENI_Click();
        // A ticked general discount locks the line-discount box, so it must be off before the
        // lines are typed.
        if (b->Chİsk->isChecked()) {
            b->Chİsk->click();
        }
        // click() toggles the box, hence the comparison first.
        if (b->OpKdv->isChecked() != c.kdvDahil) {
            b->OpKdv->click();
        }
        b->Cmbİslm->setEditText(b->Cmbİslm->itemText(0));  // a purchase: no cost, no question
        satirGir(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("100"),
                 QStringLiteral("10"));
        satirGir(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("50"));
        ASSERT_EQ(b->model().kalemSayisi(), 2) << c.ad;
        if (c.genel) {
            b->Chİsk->click();
            yaz(b->CmbTplmİsk, QString::fromLatin1(c.oran));
        }
        // With VAT included the dispatch note's TOPLAM is the lines plus their discounts.
        const QString T = c.kdvDahil && !c.genel && b->politika().kdvDahilToplamBrut()
                              ? QStringLiteral("250,00")
                              : QString::fromUtf8(c.T);
        // For the brut case, 180 + 50 plus the 20,00 discount gives 250,00 instead of 214,92.
        EXPECT_EQ(b->TxtTplm->text(), T) << c.ad;
        EXPECT_EQ(b->TxtİskTplm->text(), QString::fromUtf8(c.I)) << c.ad;
        EXPECT_EQ(b->TxtAraTplm->text(), QString::fromUtf8(c.A)) << c.ad;
        EXPECT_EQ(b->TxtKdvTplm->text(), QString::fromUtf8(c.K)) << c.ad;
        EXPECT_EQ(b->TxtGnTplm->text(), QString::fromUtf8(c.G)) << c.ad;
    }
}

void BelgeTesti::acanlarBelgeyiAcar(const std::vector<BelgeAcan>& acanlar, const QString& no,
                                    const QString& tur, int sutun, const QString& hucre) {
    for (const BelgeAcan& a : acanlar) {
        for (const bool yeni : {false, true}) {
            SCOPED_TRACE(std::string(a.ad) + (yeni ? " Yeni" : ""));
            b = a.ac();
            ASSERT_TRUE(b) << mesajlar.mesajlar.join('|').toStdString();
            EXPECT_EQ(b->TxtFtrNo->text(), no);
            EXPECT_EQ(b->Cmbİslm->currentText(), tur);
            // The account is fixed, so callers must save the document under 001.
            EXPECT_EQ(b->TxtHsp->text(), QStringLiteral("001"));
            ASSERT_EQ(b->model().kalemSayisi(), 1);
            EXPECT_EQ(hucreMetni(0, sutun), hucre);
            EXPECT_FALSE(b->Cmbİslm->isEnabled());
            if (yeni) {
                tikla(b->YENI);
                EXPECT_TRUE(b->Cmbİslm->isEnabled());
                EXPECT_TRUE(b->TxtFtrNo->text().isEmpty());
            }
            // Drops earlier questions so that only those raised by closing count.
            sorular.clear();
            b->xxx->click();
            olaylar();
            EXPECT_FALSE(b) << "closing right after the load asks nothing";
            EXPECT_TRUE(sorular.isEmpty()) << sorular.join('|').toStdString();
            // Closes the opener's window too, so the next round starts with an empty area.
            ANAFORM::yuklu()->Mdi->closeAllSubWindows();
            olaylar();
        }
    }
}

}  // namespace onm::test
