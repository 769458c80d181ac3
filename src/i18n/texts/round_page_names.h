#pragma once

// The web page's accessible names of the picture controls of a hosted round: the names screen,
// the choice of Vantrels, the vote and the scores.

#include <array>

#include "i18n/texts/columns.h"

namespace vantrel::i18n::texts {

// clang-format off
inline constexpr std::array kRoundPageNames{
    row(TextId::NameOpenPlayers,
        en("Player names"), es("Nombres de los jugadores"), de("Namen der Spieler"), it("Nomi dei giocatori"),
        fr("Prénoms des joueurs"), ru("Имена игроков"), ro("Numele jucătorilor"), tr("Oyuncu isimleri"),
        uk("Імена гравців"), pt("Nomes dos jogadores"), zh("玩家名字"), ca("Noms dels jugadors"),
        zh_hans("玩家名字")),
    row(TextId::NameVote,
        en("Vote"), es("Votar"), de("Abstimmen"), it("Votare"), fr("Voter"), ru("Голосовать"), ro("Votați"),
        tr("Oylama"), uk("Голосувати"), pt("Votar"), zh("投票"), ca("Votar"),
        zh_hans("投票")),
    row(TextId::NameCloseVote,
        en("Close the vote"), es("Cerrar la votación"), de("Abstimmung schließen"), it("Chiudi la votazione"),
        fr("Fermer le vote"), ru("Закрыть голосование"), ro("Închide votul"), tr("Oylamayı kapat"),
        uk("Закрити голосування"), pt("Fechar a votação"), zh("關閉投票"), ca("Tanca la votació"),
        zh_hans("关闭投票")),
    row(TextId::NameAddName,
        en("Add this name"), es("Añadir este nombre"), de("Diesen Namen hinzufügen"), it("Aggiungi questo nome"),
        fr("Ajouter ce prénom"), ru("Добавить это имя"), ro("Adaugă acest nume"), tr("Bu ismi ekle"),
        uk("Додати це ім’я"), pt("Adicionar este nome"), zh("加入這個名字"), ca("Afegeix aquest nom"),
        zh_hans("加入这个名字")),
    row(TextId::NameRemoveName,
        en("Remove this name"), es("Quitar este nombre"), de("Diesen Namen entfernen"), it("Rimuovi questo nome"),
        fr("Retirer ce prénom"), ru("Удалить это имя"), ro("Șterge acest nume"), tr("Bu ismi sil"),
        uk("Видалити це ім’я"), pt("Remover este nome"), zh("刪除這個名字"), ca("Treu aquest nom"),
        zh_hans("删除这个名字")),
    row(TextId::NameMoveNameUp,
        en("Move this name up"), es("Subir este nombre"), de("Diesen Namen nach oben schieben"),
        it("Sposta su questo nome"), fr("Monter ce prénom"), ru("Переместить имя выше"), ro("Mută numele mai sus"),
        tr("Bu ismi yukarı taşı"), uk("Перемістити ім’я вище"), pt("Mover este nome para cima"),
        zh("把這個名字往上移"), ca("Puja aquest nom"),
        zh_hans("把这个名字往上移")),
    row(TextId::NameMoveNameDown,
        en("Move this name down"), es("Bajar este nombre"), de("Diesen Namen nach unten schieben"),
        it("Sposta giù questo nome"), fr("Descendre ce prénom"), ru("Переместить имя ниже"),
        ro("Mută numele mai jos"), tr("Bu ismi aşağı taşı"), uk("Перемістити ім’я нижче"),
        pt("Mover este nome para baixo"), zh("把這個名字往下移"), ca("Baixa aquest nom"),
        zh_hans("把这个名字往下移")),
    row(TextId::NameNextNamesPage,
        en("Next names"), es("Nombres siguientes"), de("Nächste Namen"), it("Nomi successivi"),
        fr("Prénoms suivants"), ru("Следующие имена"), ro("Numele următoare"), tr("Sonraki isimler"),
        uk("Наступні імена"), pt("Próximos nomes"), zh("下一頁名字"), ca("Noms següents"),
        zh_hans("下一页名字")),
    row(TextId::NamePreviousNamesPage,
        en("Previous names"), es("Nombres anteriores"), de("Vorherige Namen"), it("Nomi precedenti"),
        fr("Prénoms précédents"), ru("Предыдущие имена"), ro("Numele anterioare"), tr("Önceki isimler"),
        uk("Попередні імена"), pt("Nomes anteriores"), zh("上一頁名字"), ca("Noms anteriors"),
        zh_hans("上一页名字")),
    row(TextId::NameFewerVantrels,
        en("Fewer Vantrels"), es("Menos Vantrels"), de("Weniger Vantrels"), it("Meno Vantrel"),
        fr("Moins de Vantrels"), ru("Меньше Vantrel"), ro("Mai puțini Vantreli"), tr("Daha az Vantrel"),
        uk("Менше Vantrel"), pt("Menos Vantrels"), zh("減少 Vantrel"), ca("Menys Vantrels"),
        zh_hans("减少 Vantrel")),
    row(TextId::NameMoreVantrels,
        en("More Vantrels"), es("Más Vantrels"), de("Mehr Vantrels"), it("Più Vantrel"), fr("Plus de Vantrels"),
        ru("Больше Vantrel"), ro("Mai mulți Vantreli"), tr("Daha fazla Vantrel"), uk("Більше Vantrel"),
        pt("Mais Vantrels"), zh("增加 Vantrel"), ca("Més Vantrels"),
        zh_hans("增加 Vantrel")),
    row(TextId::NameResetScores,
        en("Reset the scores"), es("Reiniciar las puntuaciones"), de("Punktestand zurücksetzen"),
        it("Azzera i punteggi"), fr("Effacer les scores"), ru("Обнулить очки"), ro("Resetează scorurile"),
        tr("Puanları sıfırla"), uk("Обнулити очки"), pt("Zerar o placar"), zh("分數歸零"),
        ca("Reinicia les puntuacions"),
        zh_hans("分数归零")),
};
// clang-format on

}  // namespace vantrel::i18n::texts
