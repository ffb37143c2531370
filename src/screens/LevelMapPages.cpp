/*
 * Runs the button that swaps the two map pages and keeps its caption in step with the page shown.
 * InStory gates the opening, the showing and the press alike, so once the story is over the button
 * is hidden and a press changes nothing.
 */
#include "screens/LevelMapPages.h"

#include <string>

#include "progression/LevelManager.h"
#include "screens/OnLevel.h"
#include "screens/ZoneScreen.h"

void LevelMapPages::OnCreate() { ZoneScreen::Listen(btMapPage, this, &LevelMapPages::OnClickMapPage); }

void LevelMapPages::OnEnable() {
  if (InStory()) levelManager->ShowMapPage(levelManager->CurrentMapPage());
}

void LevelMapPages::OnUpdate() {
  const bool shown = InStory();
  ZoneScreen::Show(btMapPage, shown);
  if (!shown || !txtMapPage || levelManager->ShownMapPage() == captionedPage) return;
  captionedPage = levelManager->ShownMapPage();
  // With 12 markers on the first page and 20 in all, page 0 reads "Levels 13-20" and page 1 reads
  // "Levels 1-12".
  const std::size_t firstPage = levelManager->levelGroups[0] ? levelManager->levelGroups[0]->ChildCount() : 0;
  const std::size_t markers = levelManager->Markers().size();
  // Named by the levels of the page it leads to.
  txtMapPage->text = captionedPage == 0 ? "Levels " + std::to_string(firstPage + 1) + "-" + std::to_string(markers)
                                        : "Levels 1-" + std::to_string(firstPage);
}

void LevelMapPages::OnClickMapPage() {
  if (!InStory()) return;
  if (onLevel) onLevel->OnCloseScroll();
  levelManager->ShowMapPage(1 - levelManager->ShownMapPage());
}

bool LevelMapPages::InStory() const {
  return levelManager && levelManager->gameData && levelManager->levelGroups.size() > 1 && onLevel &&
         !onLevel->StoryIsOver();
}
