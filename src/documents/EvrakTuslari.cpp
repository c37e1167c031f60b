// The key chains: where Enter, the arrows and leaving a box lead, and the handlers bound to them.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <utility>

#include "admin/KutuAramasi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/YaziciSecimi.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {

using namespace evrakpenceresi;

// ---------------------------------------------------------------------------------------------
// Key chains

EvrakPenceresi::Alan& EvrakPenceresi::alan(QWidget* w) {
    // The first request for a box installs the filter that brings its events to eventFilter. An
    // editable combo box also needs it on its inner line edit, whose events eventFilter credits to
    // the combo box.
    if (!alanlar_.contains(w)) {
        w->installEventFilter(this);
        if (auto* k = qobject_cast<QComboBox*>(w); k != nullptr && k->lineEdit() != nullptr) {
            k->lineEdit()->installEventFilter(this);
        }
    }
    // The subscript creates the missing entry, so the contains test has to come before it. Finish
    // filling the returned entry before asking for another box, since the container may move its
    // entries when one is added.
    return alanlar_[w];
}

// Each box gets its neighbours and the handlers that eventFilter and tusIsle look up later. The
// controls must exist by now, and this may run only once: a second run would connect the signal
// handlers again and fire them twice.
void EvrakPenceresi::zincirleriKur() {
    // Sets both neighbours and leaves the entry's handlers alone; the caller adds those through
    // the returned reference.
    auto z = [this](QWidget* w, QWidget* sonraki, QWidget* onceki) -> Alan& {
        Alan& a = alan(w);
        a.sonraki = sonraki;
        a.onceki = onceki;
        return a;
    };
    z(CmbHspAd, Cmbİslm, nullptr).birak = [this] { unvanCoz(); };
    CmbHspAd->lineEdit()->installEventFilter(this);
    z(Cmbİslm, TxtFtr, CmbHspAd).birak = [this] { turBirakildi(); };
    z(TxtFtr, DtTrh, Cmbİslm);
    z(DtTrh, CmbPrBrm, TxtFtr).birak = [this] { tarihTamamla(DtTrh); };
    z(CmbPrBrm, TxtDvzKur, DtTrh);
    z(TxtDvzKur, TxtDvz2Kur, CmbPrBrm);
    z(TxtDvz2Kur, TxtAck, TxtDvzKur);
    z(TxtAck, DtVade, TxtDvz2Kur);
    // An empty due date is a document without one, as it is stored and loaded: leaving the box
    // keeps it so.
    z(DtVade, CmbTplmİsk, TxtAck).birak = [this] {
        if (!DtVade->text().trimmed().isEmpty()) {
            tarihTamamla(DtVade);
        }
    };
    z(CmbTplmİsk, TxtLot, DtVade);
    z(TxtLot, TxtBrcd, CmbTplmİsk).birak = [this] { lotBirakildi(); };
    Alan& barkod = z(TxtBrcd, CmbDp, TxtLot);
    // The typed mark is dropped before the search moves the focus. Otherwise the focus leaving the
    // box would make barkodBirakildi look up the same barcode a second time.
    barkod.enter = [this] {
        barkodYazildi_ = false;
        barkodAra();
    };
    barkod.sagOk = [this] { odakla(CmbDp); };
    barkod.birak = [this] { barkodBirakildi(); };
    // textEdited reports typing only, so a barcode written with setText by a card fill does not
    // raise the mark.
    connect(TxtBrcd, &QLineEdit::textEdited, this, [this] { barkodYazildi_ = true; });
    z(CmbDp, CmbPlsyr, TxtBrcd).odak = [this] { depolariDoldur(); };
    z(CmbPlsyr, BtnStLst, CmbDp).odak = [this] { plasiyerleriDoldur(); };
    // This signal also fires when code changes the current row, not just on a user's pick, so
    // plasiyerSecildi must cope with both.
    connect(CmbPlsyr, &QComboBox::currentIndexChanged, this,
            [this](int sira) { plasiyerSecildi(sira); });
    connect(CmbPlsyr->lineEdit(), &QLineEdit::textEdited, this,
            [this] { plasiyerYazildi_ = true; });
    CmbPlsyr->view()->installEventFilter(this);
    CmbPlsyr->view()->viewport()->installEventFilter(this);
    Alan& kod = z(TxtStkKd, TxtMktr1, StyleButon5);
    kod.enter = [this] { stokKoduEnter(); };
    kod.birak = [this] { stokKoduBirakildi(); };
    Alan& ad = z(CmbStk, TxtMktr1, TxtStkKd);
    ad.birak = [this] { stokAdiCoz(); };
    // The names are read when the box is first entered with an empty list, sorted in Turkish
    // order; later visits reuse the list.
    ad.odak = [this] {
        if (CmbStk->count() == 0) {
            stokAdlariniDoldur(true);
        }
    };
    z(TxtMktr1, CmbBrm, CmbStk).birak = [this] { miktarBirakildi(); };
    // textChanged fires for setText too, which is why miktarOner raises the mark only after
    // writing its "1".
    connect(TxtMktr1, &QLineEdit::textChanged, this, [this] { miktarOnerisi_ = false; });
    z(CmbBrm, CmbBrmFyt, TxtMktr1);
    z(CmbBrmFyt, CmbPr, CmbBrm).birak = [this] { fiyatOnayla(); };
    z(CmbPr, Cmbİsk, CmbBrmFyt);
    // Enter is swallowed here and the box has no next one. The forward chain passes it by, going
    // from CmbPr straight to Cmbİsk; the Left arrow from Cmbİsk does lead into it.
    Alan& kdv = z(TxtKdv, nullptr, CmbPr);
    kdv.enterYok = true;
    kdv.tumunuSec = false;
    z(Cmbİsk, Txtİsk, TxtKdv).birak = [this] { iskontoOraniBirakildi(); };
    z(Txtİsk, TxtTtr, Cmbİsk).birak = [this] { iskontoBirakildi(); };
    Alan& tutar = z(TxtTtr, nullptr, Txtİsk);
    tutar.enter = [this] { tutarEnter(); };
    tutar.birak = [this] { tutarBirakildi(); };
    Alan& hesap = alan(TxtHsp);
    hesap.enter = [this] {
        // Nothing typed over the stored document's own account: Enter only moves on, and the
        // document keeps the group it was stored under, also when its card has moved since.
        if (!std::exchange(hesapKoduYazildi_, false) && !kayitliAnahtar_.isEmpty() &&
            hesapAnahtari() == kayitliAnahtar_) {
            odakla(Cmbİslm);
            return;
        }
        FILTRELE();
    };
    // Enter has already lowered the mark, so this resolves only a code that was typed and then
    // left by another way, such as a click or an arrow.
    hesap.birak = [this] {
        if (std::exchange(hesapKoduYazildi_, false)) {
            hesapKoduCoz(false);
        }
    };
    connect(TxtHsp, &QLineEdit::textEdited, this, [this] { hesapKoduYazildi_ = true; });
    // An empty handler is not the same as none: the Right arrow is swallowed and does nothing,
    // whereas without a handler tusIsle would call TUSGONDER.
    hesap.sagOk = [] {};
    Alan& ftrNo = alan(TxtFtrNo);
    ftrNo.enter = [this] { evrakAc(); };
    Alan& aciklama = alan(TxtStAck);
    aciklama.enter = [this] {
        GRID1->setFocus();
        BtnPop->hide();
    };
    aciklama.tumunuSec = false;
    aciklama.sagOk = [] {};

    tipAtama(CmbHspAd, true);
    tipAtama(CmbStk, true);
    tipAtama(Cmbİslm, false);
    tipAtama(CmbPrBrm, false);
    tipAtama(CmbYzc, false);

    // The dots come with the digits typed (the date box's own typing).
    for (QLineEdit* k : {DtTrh, DtVade}) {
        connect(k, &QLineEdit::textEdited, this, [this] { kaydedilmedi(); });
    }
    // Edits that mark the document as changed.
    for (QLineEdit* k : {TxtFtr, TxtAck, TxtDvzKur, TxtDvz2Kur}) {
        // Unlike textEdited, textChanged also answers to text set by code, so filling these boxes
        // from the program marks the document as well.
        connect(k, &QLineEdit::textChanged, this, [this] { kaydedilmedi(); });
    }
    for (QComboBox* k : {CmbHspAd, Cmbİslm, CmbPrBrm, CmbTplmİsk}) {
        connect(k, &QComboBox::activated, this, [this] { kaydedilmedi(); });
    }
    // A typed general discount is a change as much as one picked from its list.
    connect(CmbTplmİsk->lineEdit(), &QLineEdit::textEdited, this, [this] { kaydedilmedi(); });
    // Whoever sets the account's key sets it for the title shown at that moment.
    for (QLineEdit* k : {TxtAhs, TxtGrp, TxtHsp}) {
        connect(k, &QLineEdit::textChanged, this,
                [this] { anahtarUnvani_ = CmbHspAd->currentText(); });
    }
    connect(CmbHspAd, &QComboBox::activated, this, &EvrakPenceresi::hesapListedenSecildi);
    // Only a pick in the open list or by the arrow keys is a pick: a typed title that equals
    // an item is activated by the box too, and must be resolved as typed.
    CmbHspAd->view()->viewport()->installEventFilter(this);
    CmbHspAd->view()->installEventFilter(this);
    connect(CmbPrBrm, &QComboBox::activated, this, [this] { kurlariYenile(); });
    connect(CmbPrBrm->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& m) {
        if (!m.isEmpty()) {
            kurlariYenile();
        }
    });
    connect(CmbTplmİsk, &QComboBox::editTextChanged, this, [this] { genelOranDegisti(); });
    connect(CmbTplmİsk, &QComboBox::activated, this, [this] { HESAPLA(); });
    connect(Chİsk, &QCheckBox::toggled, this, [this] { genelIskontoDegisti(); });
    connect(OpKdv, &QCheckBox::toggled, this, [this] { HESAPLA(); });
    connect(OpİskBrm, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    // clicked ignores a setChecked from code, while the toggled connections above also run when
    // the program changes the box.
    connect(OpLot, &QCheckBox::clicked, this, [this] { lotDegisti(); });
    connect(CmbBrm, &QComboBox::activated, this, [this] { birimSecildi(); });
    connect(CmbPr, &QComboBox::activated, this, [this] { fiyatParasiSecildi(); });
    connect(Cmbİsk, &QComboBox::activated, this, [this] { TTRHESAPLA(); });
    connect(TxtStAck, &QLineEdit::textChanged, this, &EvrakPenceresi::aciklamaDegisti);

    connect(StyleButon3, &QPushButton::clicked, this, [this] { VERIEKLE(); });
    connect(StyleButon4, &QPushButton::clicked, this, [this] { KALEMSIL(); });
    connect(YENI, &QPushButton::clicked, this, [this] { YENI_Click(); });
    connect(KAYDET, &QPushButton::clicked, this, [this] { KAYDET_Click(); });
    connect(CIK, &QPushButton::clicked, this, [this] { CIK_Click(); });
    connect(xxx, &QPushButton::clicked, this, [this] { CIK_Click(); });
    connect(BtnYzdr, &QPushButton::clicked, this, [this] {
        if (politika_->paneliHerAcilistaHazirla()) {
            // When the preparation fails, the error is shown and the panel stays closed instead of
            // opening half filled.
            try {
                yazdirmaPaneliniHazirla();
            } catch (const VeriHatasi& hata) {
                HATAGOSTER(hata);
                return;
            }
        }
        Frames2->show();
        Frames2->raise();
    });
    connect(StyleButon6, &QPushButton::clicked, this, [this] { Frames2->hide(); });
    connect(StyleButon7, &QPushButton::clicked, this, [this] { belgeyiYazdir(); });
    connect(StyleButon10, &QPushButton::clicked, this, [this] {
        try {
            YZCKAYDET(politika_->yaziciAnahtari(), CmbYzc->currentText().trimmed());
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
    });
    connect(StyleButon9, &QPushButton::clicked, this, [this] { grupla(); });
    connect(YENIKART, &QPushButton::clicked, this, [this] {
        plasiyerHesapla();
        Frames3->show();
        Frames3->raise();
    });
    connect(StyleButon8, &QPushButton::clicked, this, [this] { Frames3->hide(); });
    connect(StyleButon1, &QPushButton::clicked, this, [this] { hesapSecicisi(QString()); });
    connect(StyleButon2, &QPushButton::clicked, this,
            [this] { evrakKancalari().yardimGoster(politika_->yardimBaglami()); });
    connect(StyleButon5, &QPushButton::clicked, this, [this] {
        if (const QString ret = politika_->lotListesiReddi(Cmbİslm->currentText());
            !ret.isEmpty()) {
            mesajGoster(ret);
            return;
        }
        if (QWidget* lot = lotListesiAc()) {
            pencereyiOneGetir(lot);
        }
    });
    connect(BtnStLst, &QPushButton::clicked, this, [this] {
        if (QWidget* liste = stokListesiAc()) {
            pencereyiOneGetir(liste);
        }
    });
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int satir, int) {
        BtnPop->hide();
        satiriGeriAl(satir);
    });
    connect(GRID1, &QWidget::customContextMenuRequested, this, &EvrakPenceresi::aciklamaAc);
}

// Completes typed text from the list. With geriTusMuaf, a Backspace is left alone, or the
// completion would put back what was just removed. tusIsle records geriTus_ for CmbHspAd and
// CmbStk only, so another exempt box has to be added there too.
void EvrakPenceresi::tipAtama(QComboBox* kutu, bool geriTusMuaf) {
    connect(kutu->lineEdit(), &QLineEdit::textEdited, this,
            [this, kutu, geriTusMuaf](const QString& metin) {
                if (metin.isEmpty() || (geriTusMuaf && geriTus_)) {
                    return;
                }
                const int bulunan = ilkEslesen(kutu, metin, true);
                if (bulunan < 0) {
                    return;
                }
                QLineEdit* satir = kutu->lineEdit();
                // The cursor is read before the completion rewrites the text. If "ka" finds
                // "kalem", the selection starts at 5 with length 2 - 5 = -3: "lem" is selected,
                // the cursor stays at 2 and the next letter typed replaces the suggestion.
                const int imlec = satir->cursorPosition();
                const QString oge = kutu->itemText(bulunan);
                yazilaniTamamla(kutu, oge);
                satir->setSelection(static_cast<int>(oge.size()),
                                    imlec - static_cast<int>(oge.size()));
            });
}

void EvrakPenceresi::odakla(QWidget* w) {
    // A box that cannot take the focus hands it on along the chain.
    for (int adim = 0; w != nullptr && adim < 40; ++adim) {
        // isVisibleTo asks whether the box would show once the window does, so a focus can also be
        // set before the window is on screen.
        if (w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        // constFind adds no entry, unlike alan. A widget outside the chains that cannot take the
        // focus ends the walk, and the focus stays where it was.
        const auto a = alanlar_.constFind(w);
        w = a == alanlar_.constEnd() ? nullptr : a->sonraki;
    }
}

bool EvrakPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    // A key or a mouse release in the open salesman list counts as choosing there, so the name no
    // longer counts as typed. The event itself still reaches the list.
    if ((nesne == CmbPlsyr->view() || nesne == CmbPlsyr->view()->viewport()) &&
        (olay->type() == QEvent::MouseButtonRelease || olay->type() == QEvent::KeyPress)) {
        plasiyerYazildi_ = false;
    }
    // Both are watched because keys arrive at the view and mouse releases at its viewport. The
    // mark tells a real pick from a typed title that the box activates by itself.
    if (nesne == CmbHspAd->view() || nesne == CmbHspAd->view()->viewport()) {
        if (olay->type() == QEvent::MouseButtonRelease ||
            (olay->type() == QEvent::KeyPress &&
             (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return ||
              static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Enter))) {
            listedenSecim_ = true;
        }
        return QWidget::eventFilter(nesne, olay);
    }
    // An event of the inner line edit is handled as one of its combo box, provided that box has an
    // entry.
    QObject* sahip = nesne;
    if (auto* satir = qobject_cast<QLineEdit*>(nesne)) {
        if (auto* k = qobject_cast<QComboBox*>(satir->parentWidget()); k && alanlar_.contains(k)) {
            sahip = k;
        }
    }
    const auto bul = alanlar_.find(sahip);
    if (bul == alanlar_.end()) {
        return QWidget::eventFilter(nesne, olay);
    }
    auto* w = static_cast<QWidget*>(sahip);
    switch (olay->type()) {
        case QEvent::KeyPress:
            return tusIsle(w, static_cast<QKeyEvent*>(olay));
        case QEvent::FocusIn:
            // Only the box's own focus event counts; one from the inner line edit would run the
            // handler a second time.
            if (nesne == sahip) {
                if (bul->odak) {
                    bul->odak();
                }
                if (bul->tumunuSec) {
                    if (auto* k = qobject_cast<QLineEdit*>(w)) {
                        k->selectAll();
                    } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
                        c->lineEdit()->selectAll();
                    }
                }
            }
            break;
        case QEvent::FocusOut: {
            const auto neden = static_cast<QFocusEvent*>(olay)->reason();
            // Opening a list or menu, or switching to another window, is not leaving the box;
            // without this test either would run the look-ups and recalculations bound to leaving.
            if (nesne == sahip && bul->birak && neden != Qt::PopupFocusReason &&
                neden != Qt::ActiveWindowFocusReason) {
                // The handler runs from a copy, so it may rebind the chains without pulling its
                // own entry from under itself.
                const auto is = bul->birak;
                is();
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Returns true when the key is used up and false when the box should still get it. The entry is
// copied because a handler may change the chains while it runs.
bool EvrakPenceresi::tusIsle(QWidget* w, QKeyEvent* olay) {
    const Alan a = alanlar_.value(w);
    if (w == CmbHspAd) {
        const int k = olay->key();
        // Any other key lowers the mark, so a title typed after arrowing through the list is
        // resolved as typed.
        listedenSecim_ =
            k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
    }
    if (w == CmbPlsyr && (olay->key() == Qt::Key_Up || olay->key() == Qt::Key_Down ||
                          olay->key() == Qt::Key_PageUp || olay->key() == Qt::Key_PageDown)) {
        plasiyerYazildi_ = false;
    }
    if (w == CmbHspAd || w == CmbStk) {
        // Recorded before the box changes its text, because tipAtama reads it in the textEdited
        // that follows. Dropping the selection makes Backspace take one letter: "ka" completed to
        // "kalem" becomes "kale", not "ka".
        geriTus_ = olay->key() == Qt::Key_Backspace;
        if (geriTus_) {
            if (auto* satir = static_cast<QComboBox*>(w)->lineEdit()) {
                satir->deselect();
                satir->end(false);
            }
        }
    }
    // Three typed characters at most; the computed discount amount may be longer.
    if (w == Txtİsk && !olay->text().isEmpty() && olay->text().at(0).isPrint() &&
        Txtİsk->text().size() - Txtİsk->selectedText().size() >= 3) {
        return true;
    }
    // The first printable key replaces a suggested quantity: 2 then 5 over the suggested 1 gives
    // 25, not 125. Clearing the box also lowers the mark through textChanged, so the second digit
    // is appended.
    if (w == TxtMktr1 && miktarOnerisi_ && !olay->text().isEmpty() &&
        olay->text().at(0).isPrint()) {
        TxtMktr1->clear();
    }
    if (w == TxtFtr && olay->key() == Qt::Key_Backspace) {
        TxtFtr->clear();
        return true;
    }
    if (w == TxtHsp) {
        KydYzdr->clear();
    }
    // The Right arrow leaves a barcode unread on purpose (for the stock list in the quick sale).
    if (w == TxtBrcd && olay->key() == Qt::Key_Right) {
        barkodYazildi_ = false;
    }
    switch (olay->key()) {
        case Qt::Key_Right:
            if (a.sagOk) {
                a.sagOk();
            } else {
                TUSGONDER();
            }
            return true;
        case Qt::Key_Left:
            if (a.onceki != nullptr) {
                odakla(a.onceki);
                return true;
            }
            // With no previous box the Left arrow is swallowed, except in TxtStAck, where it moves
            // the cursor through the text.
            return w != TxtStAck;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (a.enterYok) {
                return true;
            }
            // A box with its own Enter handler does not follow sonraki, so the handler has to move
            // the focus itself.
            if (a.enter) {
                a.enter();
            } else if (a.sonraki != nullptr) {
                odakla(a.sonraki);
            }
            return true;
        default:
            return false;
    }
}

// Replaces both neighbours at once and keeps the handlers already bound; a null onceki leaves the
// box without a way back. Call it after zincirleriKur, which would overwrite the links.
void EvrakPenceresi::zincirBagla(QWidget* kutu, QWidget* sonraki, QWidget* onceki) {
    Alan& a = alan(kutu);
    a.sonraki = sonraki;
    a.onceki = onceki;
}

// Changes the Right arrow alone. If hedef cannot take the focus when the key comes, odakla passes
// it on along hedef's own chain.
void EvrakPenceresi::sagOkBagla(QWidget* kutu, QWidget* hedef) {
    alan(kutu).sagOk = [this, hedef] { odakla(hedef); };
}

}  // namespace onm
