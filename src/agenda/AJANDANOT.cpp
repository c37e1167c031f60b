/*
 * Edits one agenda entry, with the hidden TxtId as its key: empty for a new entry, otherwise the
 * stored number. YENI_Click, ac() and KAYDET_Click each end by keeping a copy of the shown fields
 * in kaydedilen_, and yeniGirdi and girdiyiAc compare against that copy to decide whether to ask
 * before replacing the contents. The version that came with the entry is kept in surum_ and handed
 * back on save and delete. After either succeeds, an open month view is refreshed.
 */
#include "agenda/AJANDANOT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>

#include "admin/PencereParcalari.h"
#include "agenda/AjandaIslemleri.h"
#include "agenda/AjandaKancalari.h"
#include "agenda/AjandaPencereleri.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QString simdikiSaat() {
    // Twenty-four hour form with leading zeros: five past nine in the evening is "21:05".
    return ajandaSimdi().time().toString(QStringLiteral("hh:mm"));
}

constexpr int MetinSiniri = 250;

}  // namespace

AJANDANOT::AJANDANOT() {
    setObjectName(QStringLiteral("AJANDANOT"));
    setWindowTitle(QStringLiteral("Ajanda Not"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 6615);
    twipYaz(this, Kenar::Yukseklik, 5895);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("İş / Randevu Detayı"), 0, 0, 6615, 5895);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 6615, 5895);

    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 400);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1515, 400);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2790, 400);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4065, 400);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("--"), 5800, 60, 375, 255);
    StyleButon1->setToolTip(QStringLiteral("Gizle"));
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 6180, 60, 375, 255);

    etiket(Frames1, QStringLiteral("Başlangıç Tarih"), 240, 1000, 1400);
    DtBas = tarihKutusu(Frames1, "DtBas", 1680, 960);
    etiket(Frames1, QStringLiteral("Saat"), 3360, 1000, 500);
    TxtSaat = kutu(Frames1, "TxtSaat", 3900, 960, 800, 5);
    etiket(Frames1, QStringLiteral("Bitiş Tarih"), 240, 1420, 1400);
    DtBit = tarihKutusu(Frames1, "DtBit", 1680, 1380);
    etiket(Frames1, QStringLiteral("Saat"), 3360, 1420, 500);
    TxtSaat2 = kutu(Frames1, "TxtSaat2", 3900, 1380, 800, 5);
    etiket(Frames1, QStringLiteral("Başlık"), 240, 1840, 1400);
    TxtBas = kutu(Frames1, "TxtBas", 1680, 1800, 4600, MetinSiniri);
    etiket(Frames1, QStringLiteral("Konu"), 240, 2260, 1400);
    txtAck1 = denetim<QPlainTextEdit>(Frames1, "txtAck1", 1680, 2220, 4600, 1200);
    txtAck1->setTabChangesFocus(true);
    // These two lie hidden under txtAck1, yet they are loaded, compared and saved like the rest,
    // so a stored entry keeps texts the window does not show.
    txtAck2 = kutu(Frames1, "txtAck2", 1680, 2220, 4600, MetinSiniri);
    txtAck3 = kutu(Frames1, "txtAck3", 1680, 2220, 4600, MetinSiniri);
    txtAck2->hide();
    txtAck3->hide();
    etiket(Frames1, QStringLiteral("İlgili Personel"), 240, 3560, 1400);
    CmbUsr = denetim<QComboBox>(Frames1, "CmbUsr", 1680, 3520, 3000, 315);
    CmbUsr->setEditable(true);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Ekle"), 4800, 3490, 700);
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Sil"), 5580, 3490, 700);
    LstUsr = denetim<QListWidget>(Frames1, "LstUsr", 1680, 3960, 4600, 1500);
    TxtId = kutu(Frames1, "TxtId", 240, 5500, 600);
    TxtId->hide();

    metniSinirla(txtAck1, MetinSiniri);
    saatKutusu(TxtSaat);
    saatKutusu(TxtSaat2);
    connect(YENI, &StyleButon::clicked, this, &AJANDANOT::YENI_Click);
    connect(KAYDET, &StyleButon::clicked, this, &AJANDANOT::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &AJANDANOT::Sil_Click);
    connect(StyleButon1, &StyleButon::clicked, this, [this] { pencereKutusu(this)->hide(); });
    for (StyleButon* d : {CIK, xxx}) {
        connect(d, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    }
    connect(StyleButon3, &StyleButon::clicked, this, &AJANDANOT::personelEkle);
    connect(StyleButon4, &StyleButon::clicked, this, [this] {
        // An item can stay current without being selected, so both are asked. takeItem gives up
        // the list's ownership, hence the delete.
        if (QListWidgetItem* oge = LstUsr->currentItem(); oge != nullptr && oge->isSelected()) {
            delete LstUsr->takeItem(LstUsr->row(oge));
        }
    });
}

bool AJANDANOT::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    FORMBOYUTLA(QStringLiteral("AJANDANOT"), this);
    Frames1->setStil(oturum().TemaNo.toInt());
    try {
        // An error here is shown but does not stop the window: it opens with no users to choose
        // from.
        for (const AjandaPersoneli& p : aktifKullanicilar(ajandaSistemi())) {
            CmbUsr->addItem(p.satir, p.kod);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // A QComboBox makes its first added item current; the text is emptied so that no user is
    // proposed.
    metniGoster(CmbUsr, QString());
    // Also takes the first copy into kaydedilen_. Without it the untouched window would differ
    // from an empty list and ask about unsaved changes.
    YENI_Click();
    yetkiyiUygula();
    return true;
}

void AJANDANOT::yetkiyiUygula() {
    // No answer from YETKIKONTROL counts as no rights; anything below YetkiTam leaves the three
    // buttons disabled.
    const bool yazar = YETKIKONTROL(AjandaAnahtari).value_or(YetkiYok) == YetkiTam;
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(yazar);
    }
}

// Only a user of the list is added, and with its key: a typed text is taken as the one item it
// names, and any other is refused.
void AJANDANOT::personelEkle() {
    const QString yazilan = CmbUsr->currentText();
    if (yazilan.isEmpty()) {
        return;
    }
    std::vector<AjandaPersoneli> liste;
    // Turns the box's items back into the pairs Load put there: the code from the item data, the
    // line from its text.
    for (int i = 0; i < CmbUsr->count(); ++i) {
        liste.push_back({CmbUsr->itemData(i).toString(), CmbUsr->itemText(i)});
    }
    const std::optional<AjandaPersoneli> p = listedekiPersonel(liste, yazilan);
    if (!p) {
        mesajGoster(ajandaPersonelYok(yazilan));
        return;
    }
    personelSatiriEkle(*p);
}

void AJANDANOT::personelSatiriEkle(const AjandaPersoneli& p) {
    // Given the list as parent, the item is appended and owned by it. The code goes into UserRole,
    // where KAYDET_Click collects it; the visible text is not what gets saved.
    auto* oge = new QListWidgetItem(p.satir, LstUsr);
    oge->setData(Qt::UserRole, p.kod);
}

void AJANDANOT::saatKutusu(QLineEdit* kutu) {
    kutu->installEventFilter(this);
}

bool AJANDANOT::eventFilter(QObject* nesne, QEvent* olay) {
    auto* kutu = qobject_cast<QLineEdit*>(nesne);
    // Other watched objects go to the base class; the rules below are for the two time boxes
    // alone.
    if (kutu == nullptr || (kutu != TxtSaat && kutu != TxtSaat2)) {
        return QWidget::eventFilter(nesne, olay);
    }
    // A colon typed after the one the box put in itself is not doubled.
    if (olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->text() == QLatin1String(":") &&
        kutu->text().endsWith(QLatin1Char(':')) && kutu->cursorPosition() == kutu->text().size()) {
        // Swallows the key press, so the box never sees the second colon.
        return true;
    }
    // Works on release, when the typed digit is already in the text: "09" becomes "09:" with the
    // cursor at 3, ready for the minutes.
    if (olay->type() == QEvent::KeyRelease && kutu->text().size() == 2) {
        kutu->setText(kutu->text() + QLatin1Char(':'));
        kutu->setCursorPosition(3);
    } else if (olay->type() == QEvent::FocusOut) {
        // On leaving the box, a text saatMetni cannot turn into a time is replaced by the current
        // one.
        kutu->setText(saatMetni(kutu->text()).value_or(simdikiSaat()));
    }
    return QWidget::eventFilter(nesne, olay);
}

void AJANDANOT::tarihleriYaz(const QDate& gun) {
    DtBas->setDate(gun);
    DtBit->setDate(gun);
}

bool AJANDANOT::degisiklikBirakilabilir() const {
    // The question comes only when the fields differ. Values are compared, so a change typed back
    // to what it was asks nothing.
    return alanlar() == kaydedilen_ || kasaKancalari().soruSor(AjandaDegisiklikSilinecek);
}

void AJANDANOT::yeniGirdi(const QDate& gun) {
    if (!degisiklikBirakilabilir()) {
        return;
    }
    YENI_Click();
    tarihleriYaz(gun);
    // YENI_Click took its copy with today's date; taken again here, or the day just set would
    // count as an unsaved change.
    kaydedildiSay();
}

void AJANDANOT::girdiyiAc(qlonglong id) {
    // Asked before TxtId is written: the number is one of the compared fields and would itself
    // look like a change.
    if (!degisiklikBirakilabilir()) {
        return;
    }
    TxtId->setText(QString::number(id));
    ac();
}

QStringList AJANDANOT::alanlar() const {
    // The number must stay first, because ac() takes element 0 of the last copy as the key to
    // return to. The users follow the nine fixed fields, so adding, removing or reordering one is
    // seen as a change.
    QStringList l{TxtId->text(),
                  DtBas->date().toString(Qt::ISODate),
                  DtBit->date().toString(Qt::ISODate),
                  TxtSaat->text(),
                  TxtSaat2->text(),
                  TxtBas->text(),
                  txtAck1->toPlainText(),
                  txtAck2->text(),
                  txtAck3->text()};
    for (int i = 0; i < LstUsr->count(); ++i) {
        l << LstUsr->item(i)->text();
    }
    return l;
}

void AJANDANOT::kaydedildiSay() {
    kaydedilen_ = alanlar();
}

// The month view, when open, marks the days as they now stand.
void AJANDANOT::ayGorunumunuTazele() {
    if (QWidget* ay = acikPencere(QStringLiteral("AJANDA"))) {
        // Called by name, so this window needs no knowledge of the AJANDA class; HAZIRLA has to
        // remain Q_INVOKABLE there.
        QMetaObject::invokeMethod(ay, "HAZIRLA");
    }
}

// Drops the contents without asking; callers that must ask do so first. An empty TxtId makes the
// next save a new entry.
void AJANDANOT::YENI_Click() {
    tarihleriYaz(ajandaSimdi().date());
    TxtSaat->setText(simdikiSaat());
    TxtSaat2->setText(simdikiSaat());
    for (QLineEdit* k : {TxtId, TxtBas, txtAck2, txtAck3}) {
        k->clear();
    }
    txtAck1->clear();
    LstUsr->clear();
    kaydedildiSay();
}

void AJANDANOT::ac() {
    const QString anahtar = TxtId->text().trimmed();
    if (anahtar.isEmpty() || anahtar == QLatin1String("0")) {
        return;
    }
    // What cannot be loaded (deleted by another user meanwhile) leaves the window as it was,
    // keyed to what it last loaded or saved: a later save never writes under the missing key.
    const QString onceki = kaydedilen_.value(0);
    try {
        bool sayi = false;
        // A key that is no number is treated like an entry that does not exist: the former key
        // returns and the user is told.
        const qlonglong id = anahtar.toLongLong(&sayi);
        const std::optional<AjandaGirdisi> g =
            sayi ? ajandaOku(ajandaSirketi(), id) : std::optional<AjandaGirdisi>();
        if (!g) {
            TxtId->setText(onceki);
            mesajGoster(AjandaBulunamadi);
            return;
        }
        DtBas->setDate(g->tarih);
        DtBit->setDate(g->bitTarih);
        TxtSaat->setText(g->saat);
        TxtSaat2->setText(g->bitSaat);
        TxtBas->setText(g->baslik);
        txtAck1->setPlainText(g->aciklama1);
        txtAck2->setText(g->aciklama2);
        txtAck3->setText(g->aciklama3);
        LstUsr->clear();
        for (const AjandaPersoneli& p : personelSatirlari(ajandaSistemi(), g->kullanicilar)) {
            personelSatiriEkle(p);
        }
        // Belongs to the number now in TxtId; the next save or delete passes it on with that
        // number.
        surum_ = g->surum;
        kaydedildiSay();
    } catch (const VeriHatasi& hata) {
        TxtId->setText(onceki);
        HATAGOSTER(hata);
    }
}

void AJANDANOT::KAYDET_Click() {
    AjandaGirdisi g;
    const QString anahtar = TxtId->text().trimmed();
    if (!anahtar.isEmpty()) {
        bool sayi = false;
        g.id = anahtar.toLongLong(&sayi);
        // Text, 0 and negative numbers are refused before anything is written; an empty key skips
        // this check and means a new entry.
        if (!sayi || g.id <= 0) {
            mesajGoster(AjandaBulunamadi);
            return;
        }
    }
    g.tarih = DtBas->date();
    g.bitTarih = DtBit->date();
    // Read through saatMetni once more, since the box corrects its text only on losing focus and a
    // save may come before that.
    g.saat = saatMetni(TxtSaat->text()).value_or(simdikiSaat());
    g.bitSaat = saatMetni(TxtSaat2->text()).value_or(simdikiSaat());
    g.baslik = TxtBas->text();
    g.aciklama1 = txtAck1->toPlainText();
    g.aciklama2 = txtAck2->text();
    g.aciklama3 = txtAck3->text();
    QStringList kodlar;
    for (int i = 0; i < LstUsr->count(); ++i) {
        kodlar << LstUsr->item(i)->data(Qt::UserRole).toString();
    }
    g.kullanicilar = personelKodlari(kodlar);
    g.surum = surum_;
    // The lambda holds g by reference, as its id and version are read from it after the save. On
    // failure the window keeps its key, version and last copy, so the changes still count as
    // unsaved.
    if (!kayitBasarili([&](const QSqlDatabase& db) { return ajandaKaydet(db, g); })) {
        return;
    }
    TxtId->setText(QString::number(g.id));
    surum_ = g.surum;
    // After TxtId is set, never before: a new entry's key goes from empty to, say, 57, and an
    // earlier copy would make the saved entry look changed.
    kaydedildiSay();
    ayGorunumunuTazele();
    mesajGoster(AjandaKaydedildi);
    AJANDAYUKLE();
}

void AJANDANOT::Sil_Click() {
    const QString anahtar = TxtId->text().trimmed();
    // Without a key there is no stored entry to delete.
    if (anahtar.isEmpty()) {
        return;
    }
    bool sayi = false;
    const qlonglong id = anahtar.toLongLong(&sayi);
    if (!sayi) {
        mesajGoster(AjandaBulunamadi);
        return;
    }
    // Passes the version last loaded or saved along with the number. On failure neither the month
    // view nor the reminders are refreshed and no success message appears.
    if (!kayitBasarili([&](const QSqlDatabase& db) { return ajandaSil(db, id, surum_); })) {
        return;
    }
    ayGorunumunuTazele();
    mesajGoster(AjandaSilindi);
    AJANDAYUKLE();
}

}  // namespace onm
