/*
 * Lets the user load, write and void one note on a current account, and leaves the database rules
 * to NotIslemleri. The number box decides the case: with it empty KAYDET_Click adds a note, with a
 * number in it that note is rewritten. notuYukle keeps the loaded note's version and account in
 * surum_ and bilinenHesap_; a later save or delete hands the version on, so that a change made
 * meanwhile is noticed.
 */
#include "agenda/NOTLAR.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "admin/PencereParcalari.h"
#include "agenda/AjandaPencereleri.h"
#include "agenda/NotIslemleri.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {

NOTLAR::NOTLAR() {
    setObjectName(QStringLiteral("NOTLAR"));
    setWindowTitle(QStringLiteral("Notlar"));
    // Closing the window also deletes it, so a plain pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 6375);
    twipYaz(this, Kenar::Yukseklik, 3855);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Notlar"), 0, 0, 6375, 3855);
    surukleResmi(Frames1, this, "Image1", 0, 0, 6375, 3855);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 440, 1100);
    CmbHspAd = tamamlayanListe(Frames1, "CmbHspAd", 1380, 400, 4000);
    KytNo = kutu(Frames1, "KytNo", 5400, 400, 700);
    etiket(Frames1, QStringLiteral("Tarih"), 240, 860, 1100);
    DtTrh = tarihKutusu(Frames1, "DtTrh", 1380, 820);
    etiket(Frames1, QStringLiteral("Not"), 240, 1280, 1100);
    TxtNot = denetim<QPlainTextEdit>(Frames1, "TxtNot", 1380, 1240, 4720, 1700);
    // Otherwise Tab would write a tab character into the note instead of moving to the next
    // control.
    TxtNot->setTabChangesFocus(true);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 3150, 1100);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1440, 3150, 1100);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2640, 3150, 1100);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 3840, 3150, 1100);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5040, 3150, 1100);

    // The same 255 characters at which notKaydet cuts, so the user sees the limit while typing and
    // not after the save.
    metniSinirla(TxtNot, NotSiniri);
    KytNo->installEventFilter(this);
    connect(YENI, &StyleButon::clicked, this, &NOTLAR::YENI_Click);
    connect(KAYDET, &StyleButon::clicked, this, &NOTLAR::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &NOTLAR::Sil_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool NOTLAR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    // A failed read is reported and the window still opens: a title typed by hand is looked up
    // later by hesap().
    try {
        hesaplariDoldur(CmbHspAd, notHesaplari(ajandaSirketi()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    metniGoster(CmbHspAd, QString());
    DtTrh->setDate(donemBugun());
    FORMBOYUTLA(QStringLiteral("NOTLAR"), this);
    return true;
}

// The title is taken from the box, so the caller has to write it there before it hands over the
// key.
void NOTLAR::hesapAnahtariYaz(int ana, const QString& grup, const QString& mid) {
    bilinenHesap_ = KasaHesabi{ana, grup, mid, CmbHspAd->currentText()};
    hesabiGoster(CmbHspAd, bilinenHesap_, bilinenHesap_->ad);
}

bool NOTLAR::eventFilter(QObject* nesne, QEvent* olay) {
    // Enter in the number box loads the note and goes no further; other events take the normal
    // way.
    if (nesne == KytNo && enterMi(olay)) {
        notuYukle();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void NOTLAR::notuYukle() {
    const QString metin = KytNo->text().trimmed();
    if (metin.isEmpty()) {
        return;
    }
    bool sayi = false;
    const qlonglong no = metin.toLongLong(&sayi);
    try {
        // Text that is no number ends like a number without a live note: the message is shown, and
        // the number and the text are cleared.
        const std::optional<CariNot> n = sayi ? notOku(ajandaSirketi(), no) : std::nullopt;
        if (!n) {
            KytNo->clear();
            TxtNot->clear();
            mesajGoster(NotYok);
            return;
        }
        TxtNot->setPlainText(n->metin);
        // Version and text come from the same read. A version newer than the text on show would
        // let a save pass over a change the user has not seen.
        surum_ = n->surum;
        bilinenHesap_ = n->hesap;
        hesabiGoster(CmbHspAd, n->hesap, n->hesap.ad);
        DtTrh->setDate(n->tarih);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

std::optional<KasaHesabi> NOTLAR::hesap() const {
    std::optional<KasaHesabi> h = seciliHesap(CmbHspAd, bilinenHesap_);
    if (!h) {
        const QString unvan = CmbHspAd->currentText().trimmed();
        if (unvan.isEmpty()) {
            return std::nullopt;
        }
        h = unvanliHesap(ajandaSirketi(), unvan);
        if (!h) {
            // A title that no account has, or that several share, goes on without a key. notKaydet
            // can then tell an unknown account from a title left empty.
            return KasaHesabi{0, QString(), QString(), unvan};
        }
    }
    return h;
}

void NOTLAR::KAYDET_Click() {
    CariNot n;
    const QString no = KytNo->text().trimmed();
    if (!no.isEmpty()) {
        bool sayi = false;
        n.kayitNo = no.toLongLong(&sayi);
        // 0 has to be refused here, because notKaydet takes it for a new note: a typed "0" would
        // add one.
        if (!sayi || n.kayitNo <= 0) {
            mesajGoster(NotYok);
            return;
        }
    }
    n.tarih = DtTrh->date();
    n.metin = TxtNot->toPlainText();
    n.surum = surum_;
    // The lambda holds `n` by reference, so the number, version and account that notKaydet writes
    // are there for the lines below. hesap() runs inside it because it may query the database.
    if (!kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
            n.hesap = hesap().value_or(KasaHesabi{});
            return notKaydet(db, n);
        })) {
        return;
    }
    bilinenHesap_ = n.hesap;
    // Without the new version a second save of the same note would be refused as changed
    // meanwhile.
    surum_ = n.surum;
    KytNo->setText(QString::number(n.kayitNo));
    mesajGoster(NotKaydedildi);
}

void NOTLAR::Sil_Click() {
    const QString no = KytNo->text().trimmed();
    if (no.isEmpty() || !kasaKancalari().soruSor(NotSilinecek)) {
        return;
    }
    bool sayi = false;
    const qlonglong kayitNo = no.toLongLong(&sayi);
    if (!sayi) {
        mesajGoster(NotYok);
        return;
    }
    if (!kayitBasarili([&](const QSqlDatabase& db) { return notSil(db, kayitNo, surum_); })) {
        return;
    }
    mesajGoster(NotSilindi);
    TxtNot->clear();
    KytNo->clear();
    metniGoster(CmbHspAd, QString());
    bilinenHesap_.reset();
}

// Account and date stay, so several notes can be entered for one account in a row. The empty
// number alone makes the next save an insert.
void NOTLAR::YENI_Click() {
    TxtNot->clear();
    KytNo->clear();
}

}  // namespace onm
