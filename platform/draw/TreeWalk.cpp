/*
 * Visits the display tree depth first and appends quads for the art and text that can show.
 * addClip settles a clip's visibility, tint, matrix and glow, then addContents emits what the clip
 * holds and calls addClip for its children, so the order of calls is the drawing order. Matrix,
 * tint, paint and the moving flag travel down as arguments, while the results gather in one frame
 * list.
 */
#include "platform/draw/TreeWalk.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Scheduler.h"
#include "platform/draw/GlowStamps.h"
#include "platform/draw/QuadPixels.h"
#include "platform/draw/RenderMath.h"

namespace mk {

namespace {

class TreeWalk {
public:
    TreeWalk(int outW, int outH, const Scheduler* scheduler, const ArtLibrary& art, TextLines& text, FrameList& out)
        : outW_(outW), outH_(outH), scheduler_(scheduler), art_(art), text_(text), out_(out) {}

    void addClip(const Clip& clip, const Matrix& parent, const Tint& parentTint, const Paint& paint, bool moving) {
        if (!clip.visible) return;
        Tint tint = parentTint * clip.tint;
        // Tints multiply down the tree, so no child could show either and the whole subtree is
        // skipped.
        if (tint.alpha <= 0) return;
        Matrix m = parent * clip.transform.matrix();
        // Once set, the flag holds for the whole subtree, because a child's drawn size follows its
        // parent's scale.
        moving = moving || (scheduler_ && scheduler_->scales(clip));
        // The quad count is read before this clip adds anything, so it is the index where the
        // clip's quads, glow stamps included, would start.
        if (!moving && !paint.silhouette) out_.seen.push_back({clip.symbolPtr(), clip.currentFrame(), m, out_.quads.size()});
        // A glow inside a glow pass would only thicken the outer one: drawn in normal passes only.
        if (clip.glow && !paint.silhouette && !clip.glow->inner) {
            // The offset multiplies from the left, so it shifts a stamp in output pixels, whatever
            // the clip's scale or turn.
            for (const GlowStamp& s : glowStamps(*clip.glow, outW_, outH_, tint))
                addContents(clip, s.offset * m, s.tint, s.paint, moving);
            if (clip.glow->knockout) return;
        }
        addContents(clip, m, tint, paint, moving);
    }

private:
    void addContents(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint, bool moving) {
        // A clip that plays on towards a stop moves its parts' and children's transforms each
        // frame; one that loops comes back to the same sizes, which are worth rasterising once.
        moving = moving || (clip.isPlaying() && !clip.hasLooped());
        const Symbol& sym = clip.symbol();
        int frame = clip.currentFrame();
        // Frames count from 1: frame 1 reads frames[0]. Outside the range the clip has no art of
        // its own, but its text and children are still walked.
        if (frame >= 1 && frame <= sym.frameCount())
            for (const ArtPart& part : sym.frames[frame - 1].art)
                addArt(part.art, m * part.transform.matrix(), tint * part.tint, paint, moving);
        if (clip.isText())
            if (auto line = text_.quad(clip, m, tint, paint, outW_, outH_)) out_.quads.push_back(*line);
        // Walked in place: drawing runs no scripts, so the list cannot change under the walk.
        for (const ClipPtr& child : clip.children())
            if (child) addClip(*child, m, tint, paint, moving);
    }

    void addArt(const std::string& artId, const Matrix& m, const Tint& tint, const Paint& paint, bool moving) {
        const ArtPicture* pic = art_.find(artId);
        if (!pic || pic->width <= 0 || pic->height <= 0) return;
        // A silhouette's colour alpha counts too: tint alpha 0.5 with colour alpha 51 gives 0.5 *
        // 0.2 = 0.1.
        if (unitToByte(tint.alpha * (paint.silhouette ? paint.color.a / 255.0 : 1.0)) == 0) return;
        if (offOutput(m, pic->width, pic->height, outW_, outH_)) return;
        QuadPlacement q = placeQuad(m, pic->width, pic->height);
        if (q.w < 0.25 || q.h < 0.25) return;
        FrameQuad quad;
        quad.art = pic;
        // Keyed by content rather than art id, so equal pictures at one raster size share a
        // texture, while silhouettes keep their own.
        quad.key = {pic->content, paint.silhouette ? TextureKey::Silhouette : TextureKey::Art, rasterPx(q.w),
                    rasterPx(q.h)};
        quad.m = m;
        quad.w = pic->width;
        quad.h = pic->height;
        quad.tint = tint;
        quad.paint = paint;
        quad.moving = moving;
        out_.quads.push_back(quad);
    }

    int outW_, outH_;
    const Scheduler* scheduler_;
    const ArtLibrary& art_;
    TextLines& text_;
    FrameList& out_;
};

}  // namespace

void walkTree(const Clip& root, const Matrix& toOutput, int outW, int outH, const Scheduler* scheduler,
              const ArtLibrary& art, TextLines& text, FrameList& out) {
    TreeWalk(outW, outH, scheduler, art, text, out).addClip(root, toOutput, Tint{}, Paint{}, false);
}

}  // namespace mk
