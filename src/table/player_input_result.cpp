// The touches of the result screen: the share buttons, which pack the won hand for the share dialog,
// and the continue button, which leaves the result screen for the continuation dialogs.
#include <cstdio>
#include <string>

#include "engine/log.h"
#include "profile/global.h"
#include "share/post_sns.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

namespace {
constexpr int kDialogZ = 30;  // the share dialog lies over the result screen
}  // namespace

void MainScene::sns_btn_r(int kind) {
  table_se(11);
  if (!(agari_kakutei == 1 || reach[0] > 2) || modal_open == 1 || share_open == 1) return;
  share_open = 1;
  z_lower_r(share_z_buttons(), share_btn_z);  // under the dialog; their draw orders come back when it closes
  sns_post_r(kind);
}

void MainScene::sns_post_r(int kind) {
  SnsPost post;
  post.kind = kind;
  const int m = h_ichi(0);
  for (int i = m, k = 0; i < 14; i++, k++) post.tehai[k] = rd::is_tile(tehai[0][i]) ? tehai[0][i] : 0;
  for (auto& row : post.naki)
    for (int& v : row) v = -1;
  for (int k = 0; k < naki_num(0) && k < 4; k++) {
    post.naki[k][0] = naki_kind[0][k];
    for (int j = 0; j < 4; j++) post.naki[k][j + 1] = naki_tiles[0][k][j];
  }
  int n = 0;
  for (int j = 1; j <= Global::YAKU_MAX && n < 20; j++) {
    if (!yaku_flag[j] || j == 11) continue;
    post.yaku[n++] = j == 10 ? 45 : j == 45 ? 45 + yaku_han[45] : j;
  }
  post.mangan_kind = mangan_kind;
  sns_post_data = post;
  sns_post_count++;
  std::string yaku;
  for (int i = 0; i < n; i++) yaku += (i ? "," : "") + std::to_string(post.yaku[i]);
  eng::log("share %d: yaku [%s], limit %d", kind, yaku.c_str(), post.mangan_kind);
  ModalPostSns* dialog = ModalPostSns::create(kind, sns_post_data.tehai, sns_post_data.naki,
                                              sns_post_data.yaku, sns_post_data.mangan_kind);
  if (!dialog) {
    // Without a share dialog the share counts as closed at once and the result screen stays.
    eng::log("the share dialog is missing: nothing is shared");
    modalCallBack3();
    return;
  }
  addChild(dialog, kDialogZ);
  dialog->show([this](eng::Ref*) { modalCallBack3(); });
}

void MainScene::modalCallBack3() {
  if (Global::postSnsFlag && sns_invite_label) sns_invite_label->setString("対局結果をみんなにシェアしよう！");
  z_restore_r(share_z_buttons(), share_btn_z);
  share_open = 0;
}

void MainScene::result_btn_r() {
  table_se(11);
  if (agari_kakutei != 1 || modal_open == 1 || share_open == 1) return;
  result_continue_r();
}
