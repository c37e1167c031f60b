#include "platform/widgets/ListeKutusu.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QVariant>

#include "platform/format/TurkceMetin.h"

namespace onm {

namespace {

// At most two items of the text: one is enough to tell whether it names one item or several.
QModelIndexList eslesenler(const QComboBox* kutu, const QString& metin, Qt::MatchFlags bayrak) {
    const QAbstractItemModel* model = kutu->model();
    const QModelIndex ilk = model->index(0, kutu->modelColumn(), kutu->rootModelIndex());
    return ilk.isValid() ? model->match(ilk, Qt::DisplayRole, metin, 2, bayrak) : QModelIndexList();
}

// Two items of one text (two accounts of one title) are told apart only by the key the caller
// put the list on: such a text leaves the list where it stands.
int metninOgesi(const QComboBox* kutu, const QString& metin) {
    QModelIndexList bulunan =
        eslesenler(kutu, metin, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (bulunan.isEmpty()) {
        bulunan = eslesenler(kutu, metin, Qt::MatchFixedString);
    }
    if (bulunan.size() > 1) {
        return kutu->currentIndex();
    }
    return bulunan.isEmpty() ? -1 : bulunan.front().row();
}

constexpr const char* BekleyenSecim = "onm_bekleyen_secim";
constexpr const char* SecimIzleniyor = "onm_secim_izleniyor";

// Only a pick of the user's (from the list, by the arrows, or a typed text the box takes for an
// item as it is left) ends the wait; what the program writes itself goes through metniGoster.
void secimiIzle(QComboBox* kutu) {
    if (kutu->property(SecimIzleniyor).toBool()) {
        return;
    }
    kutu->setProperty(SecimIzleniyor, true);
    QObject::connect(kutu, &QComboBox::activated, kutu,
                     [kutu] { kutu->setProperty(BekleyenSecim, QVariant()); });
}

// The rows of the items whose text passes the test, in list order.
template <typename Test>
QList<int> ogeler(const QComboBox* kutu, Test&& test) {
    QList<int> bulunan;
    for (int i = 0; i < kutu->count(); ++i) {
        if (test(trKucuk(kutu->itemText(i)))) {
            bulunan << i;
        }
    }
    return bulunan;
}

}  // namespace

void metniGoster(QComboBox* kutu, const QString& metin) {
    if (!kutu->isEditable()) {
        const int sira = kutu->findText(metin);
        if (sira >= 0) {
            kutu->setCurrentIndex(sira);
        }
        return;
    }
    metniGoster(kutu, metin, metninOgesi(kutu, metin));
}

void metniGoster(QComboBox* kutu, const QString& metin, int oge) {
    if (!kutu->isEditable()) {
        kutu->setCurrentIndex(oge);
        return;
    }
    kutu->setProperty(BekleyenSecim, QVariant());
    kutu->setEditText(metin);
    // Only the list moves: the text, and whoever follows its changes, stay as just written.
    const QSignalBlocker dur(kutu);
    kutu->setCurrentIndex(oge);
    kutu->setEditText(metin);
}

void varsayilaniGoster(QComboBox* kutu, const QString& metin) {
    const QString kucuk = trKucuk(metin);
    QList<int> bulunan = ogeler(kutu, [&](const QString& oge) { return oge == kucuk; });
    if (bulunan.isEmpty() && !kucuk.isEmpty()) {
        bulunan = ogeler(kutu, [&](const QString& oge) { return oge.startsWith(kucuk); });
        if (bulunan.size() > 1) {
            bulunan.clear();
        }
    }
    if (bulunan.isEmpty()) {
        metniGoster(kutu, metin, -1);
        return;
    }
    const int ilk = bulunan.front();
    metniGoster(kutu, kutu->itemText(ilk), ilk);
    if (bulunan.size() > 1) {
        secimiIzle(kutu);
        kutu->setProperty(BekleyenSecim, kutu->itemText(ilk));
    }
}

bool secimBekliyor(const QComboBox* kutu) {
    const QVariant bekleyen = kutu->property(BekleyenSecim);
    return bekleyen.isValid() && bekleyen.toString() == kutu->currentText();
}

void yazilaniTamamla(QComboBox* kutu, const QString& oge) {
    kutu->setEditText(oge);
}

}  // namespace onm
