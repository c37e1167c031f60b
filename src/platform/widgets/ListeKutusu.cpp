#include "platform/widgets/ListeKutusu.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>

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
    kutu->setEditText(metin);
    // Only the list moves: the text, and whoever follows its changes, stay as just written.
    const QSignalBlocker dur(kutu);
    kutu->setCurrentIndex(oge);
    kutu->setEditText(metin);
}

void yazilaniTamamla(QComboBox* kutu, const QString& oge) {
    kutu->setEditText(oge);
}

}  // namespace onm
