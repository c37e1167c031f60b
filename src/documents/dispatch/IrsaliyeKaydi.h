#pragma once

namespace onm {

class IRSALIYE;

// The save behind "Kaydet": posts the dispatch note on screen by its type (sales or purchase)
// from the window's model and answers whether it committed. Not yet built: it saves nothing
// and answers false, so the note stays marked as unsaved.
bool IRSALIYEKAYDET(IRSALIYE& irsaliye);

}  // namespace onm
