#pragma once

namespace onm {

class IRSALIYE;

// The save behind "Kaydet": checks type, number and account, posts the dispatch note on screen
// by its type (sales or purchase) in one transaction, shows the saved record numbers, hands a
// sales note on instalments to the instalment window, and answers whether it committed. A
// refusal or an error leaves the note unsaved.
bool IRSALIYEKAYDET(IRSALIYE& irsaliye);

// The delete button: voids the saved note on screen (its number and type) after the question,
// then empties the window for a new note.
void IRSALIYESIL(IRSALIYE& irsaliye);

}  // namespace onm
