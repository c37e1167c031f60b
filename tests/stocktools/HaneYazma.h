#pragma once

namespace onm::test {

// Sets one decimal count of the logged-in company (a column of PARATANIM, by its index in
// HaneSutunlari) as the company parameters window saves it; the caller holds the rights.
void sirketHanesiYaz(int sutun, int hane);

}  // namespace onm::test
