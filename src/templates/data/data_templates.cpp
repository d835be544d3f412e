// The popup that downloads an episode. It is instantiated under a canvas, not opened by the popup manager.
#include "data/resources/ui_download_episode.h"
#include "templates/kit/dialog.h"
#include "templates/templates.h"

namespace trellway {
namespace {

void BuildDownloadEpisode(Object* root) {
  constexpr Vec2 kIconPlace{0, 90};
  constexpr double kIconSide = 500;

  auto* popup = root->Add<UIDownloadEpisode>();
  Object* panel = kit::Panel(root, {theme::kPanelWidth, 500});
  // The texts start empty and are kept on the popup, which has to fill them in.
  popup->TextEpisodeNo = kit::Title(panel, "");
  // The popup keeps the button's object rather than the Button itself, as it does for the retry
  // button below.
  popup->ObjCloseButton = kit::CloseButton(panel, kit::Call(popup, &UIDownloadEpisode::OnPressButtonCancel))->Owner();

  // The same picture lies twice in one place: a faded one below, and above it the one that the
  // popup holds. Wherever the upper one is not drawn, the faded one shows, so both must keep the
  // same place and size.
  kit::Picture(panel, Sprite("episode_1"), kIconPlace, kIconSide)->color = kWhite.WithAlpha(0.3);
  popup->ImageEpisodeIcon = kit::Picture(panel, Sprite("episode_1"), kIconPlace, kIconSide);
  popup->TextProgress = kit::Heading(panel, "", {0, -15});
  popup->TextMessage = kit::Paragraph(panel, "", {0, -70}, {500, 60});
  popup->ObjRetryButton = kit::PrimaryButton(panel, "ButtonRetry", "Retry", {0, -150},
                                             kit::Call(popup, &UIDownloadEpisode::OnPressButtonRetry))
                              ->Owner();
}

}  // namespace

void RegisterDataTemplates() { RegisterTemplate("UIDownloadEpisode", BuildDownloadEpisode); }

}  // namespace trellway
