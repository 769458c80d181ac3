// A row with every column, but German and Spanish swapped.
#include "thirteen_languages.h"

namespace vantrel::testing::thirteen {
constexpr Table::Row kDone =
    Table::row(Text::Done, en("Done"), de("Fertig"), es("Hecho"), it("Fatto"), fr("Terminé"), ru("Готово"), ro("Gata"),
               tr("Tamam"), uk("Готово"), pt("Pronto"), zh("完成"), ca("Fet"), zh_hans("完成"));
}
