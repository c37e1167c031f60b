#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTableView>
#include <QTest>

#include "documents/EvrakPenceresi.h"
#include "documents/lists/BelgeListeleri.h"
#include "documents/lists/BelgeListesi.h"
#include "documents/lists/IRSALIYELIST.h"
#include "documents/lists/SIPARISLIST.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/Izgara.h"

// The windows that open a saved document, reached as a user reaches them: a document list
// through the opening protocol, the account statement through its picker, a row chosen by a
// double click. `acanlariHazirla` registers them under the fixture's rights.
namespace onm::test::acanlar {

inline void isle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The opening protocol opens windows behind a running main window only.
inline void anaPencereyiAc() {
    ANAFORM& ana = ANAFORM::ornek();
    ana.setEnabled(true);
    ana.show();
    QApplication::setActiveWindow(&ana);
}
inline void anaPencereyiKapat() {
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->Mdi->closeAllSubWindows();
        delete ana;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A list window opened as the report panel opens it.
template <typename T>
T* listeyiAc(const char* ad) {
    const Acilis a = FORMAC(QString::fromLatin1(ad), QString::fromLatin1(ad));
    auto* w = qobject_cast<T*>(a.pencere.data());
    if (w != nullptr) {
        QApplication::setActiveWindow(ANAFORM::yuklu());
        isle();
    }
    return w;
}

inline void hucreyeTikla(QTableView* g, int satir, int sutun) {
    const QModelIndex hucre = g->model()->index(satir, sutun);
    g->scrollTo(hucre);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(hucre).center());
    isle();
}
inline void ciftTikla(QTableView* g, int satir, int sutun) {
    hucreyeTikla(g, satir, sutun);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                       g->visualRect(g->model()->index(satir, sutun)).center());
    isle();
}

// Lets a list's search finish: its later pages and the totals summed beside the window.
inline bool aramaBitti(const BelgeListesi* l) {
    return QTest::qWaitFor([l] { return !l->okunuyor(); }, 30000);
}

// The row of the grid whose column shows the text, -1 when none does.
inline int satirBul(const QTableView* g, int sutun, const QString& metin) {
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        if (g->model()->index(r, sutun).data().toString().trimmed() == metin) {
            return r;
        }
    }
    ADD_FAILURE() << "no row shows " << metin.toStdString();
    return -1;
}

// The document numbered `no` after a search by "Ara", opened by a double click on its row.
inline EvrakPenceresi* listedenAc(BelgeListesi* l, const QString& no, const char* belge) {
    QTest::mouseClick(l->BtnAra, Qt::LeftButton);
    isle();
    EXPECT_TRUE(aramaBitti(l));
    const int satir = satirBul(l->GRID1, SatirSutunu::EvrakNo, no);
    if (satir < 0) {
        return nullptr;
    }
    ciftTikla(l->GRID1, satir, SatirSutunu::EvrakNo);
    return qobject_cast<EvrakPenceresi*>(acikPencere(QString::fromLatin1(belge)));
}

// The openers of an order and a dispatch note, registered; the caller gives the rights.
inline const char* const Acanlar[] = {"SIPARISLIST", "IRSALIYELIST", "CARIEKSTRE",
                                      "CARIHESAPEKSTRESI"};
inline void acanlariKaydet() {
    pencereKaydet<SIPARISLIST>(QStringLiteral("SIPARISLIST"));
    pencereKaydet<IRSALIYELIST>(QStringLiteral("IRSALIYELIST"));
    pencereKaydet<CARIEKSTRE>(QStringLiteral("CARIEKSTRE"));
    pencereKaydet<CARIHESAPEKSTRESI>(QStringLiteral("CARIHESAPEKSTRESI"));
}
inline void acanlariKaldir() {
    for (const char* ad : Acanlar) {
        pencereKaydiniKaldir(QString::fromLatin1(ad));
    }
}

// The openers registered under the user's rights (`hak(key, read, write)` of the fixture) and
// the main window standing.
template <typename Hak>
void acanlariHazirla(Hak hak) {
    for (const char* ad : Acanlar) {
        hak(QString::fromLatin1(ad), 1, 1);
    }
    hak(QStringLiteral("SIRKETBILGILERI"), 1, 1);
    acanlariKaydet();
    anaPencereyiAc();
}
inline void acanlariKapat() {
    anaPencereyiKapat();
    acanlariKaldir();
}

// The column of the account's title in the statement's picker.
constexpr int UnvanSutunu = 3;
// The column of an open document's number in the statement's order and dispatch-note tabs.
constexpr int EvrakNoSutunu = 3;

// The account's statement opened from the picker by a double click on the account's row.
inline CARIEKSTRE* ekstreyiAc(const QString& unvan) {
    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    if (secici == nullptr) {
        ADD_FAILURE() << "the statement's picker did not open";
        return nullptr;
    }
    isle();
    const int satir = satirBul(secici->GRID1, UnvanSutunu, unvan);
    if (satir < 0) {
        return nullptr;
    }
    ciftTikla(secici->GRID1, satir, UnvanSutunu);
    return qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
}

// The statement's tab shown by its button.
inline void sekmeyiAc(CARIEKSTRE* e, int sekme) {
    QTest::mouseClick(e->sekmeDugmeleri[static_cast<std::size_t>(sekme)], Qt::LeftButton);
    isle();
}

// The document of the tab's line numbered `no`, opened by a double click on it.
inline EvrakPenceresi* sekmedenAc(CARIEKSTRE* e, int sekme, Izgara* izgara, const QString& no,
                                  const char* belge) {
    sekmeyiAc(e, sekme);
    const int satir = satirBul(izgara, EvrakNoSutunu, no);
    if (satir < 0) {
        return nullptr;
    }
    ciftTikla(izgara, satir, EvrakNoSutunu);
    return qobject_cast<EvrakPenceresi*>(acikPencere(QString::fromLatin1(belge)));
}

}  // namespace onm::test::acanlar
