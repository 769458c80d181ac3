// A row that lacks the thirteenth column.
#include "thirteen_languages.h"

namespace vantrel::testing::thirteen {
constexpr Table::Row kDone =
    Table::row(Text::Done, en("Done"), es("Hecho"), de("Fertig"), it("Fatto"), fr("Terminé"), ru("Готово"), ro("Gata"),
               tr("Tamam"), uk("Готово"), pt("Pronto"), zh("完成"), ca("Fet"));
}
