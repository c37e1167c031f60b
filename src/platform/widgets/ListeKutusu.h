#pragma once

#include <QComboBox>
#include <QString>

namespace onm {

// A text written into a box that can be typed into, with its list standing on the item of that
// text (none when it has no such item): a box whose list stands on another item takes leaving
// it for that item picked anew. A box that cannot be typed into stands on the item of that text,
// as a pick from its list, and keeps its item when it has none of that text.
// Every text the program writes into a combo box goes through here.
void metniGoster(QComboBox* kutu, const QString& metin);

// The same with the list on the item the caller found for the text (by a key, where two items
// share one text; -1 for none).
void metniGoster(QComboBox* kutu, const QString& metin, int oge);

// A default the program offers where the user's typing would be completed (a posting kind's
// default account): the one item it names exactly, else the one item it begins (letter case
// ignored), shown whole and stood on. A text that begins several items, or none, stays as
// written on no item. A text that names several items exactly stands on the first of them
// without choosing it: the box waits for the user's pick (secimBekliyor) until one is made.
void varsayilaniGoster(QComboBox* kutu, const QString& metin);

// Whether the box still shows a default that names several items, none of them picked.
bool secimBekliyor(const QComboBox* kutu);

// The user's typing completed to a list item: the list stays where it was, so that leaving the
// box takes the completed item as the user's own pick.
void yazilaniTamamla(QComboBox* kutu, const QString& oge);

}  // namespace onm
