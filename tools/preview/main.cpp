// Draws a drawing in the states that its artist asks for, without any rules. See docs/drawings.md.

#include "platform/drawing/svg_drawings.h"
#include "platform/drawing/svg_syntax.h"
#include "platform/render/renderer.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

namespace kelvaro {
namespace {

struct Options {
    std::string file;
    std::string output;
    // Left, top, width and height; `preview` turns the last two into the right and bottom edges.
    std::string box = "0,0,1280,720";
    int width = 1440;
    bool areas = false;
    std::vector<std::string> shots;
};

/// Stands in for every class.
class Still : public Behaviour {
public:
    // Every class name gets this behaviour, which holds its clip and adds no rules, so only the
    // steps of a shot change the drawing.
    explicit Still(const Clip& clip) { clip.hold(); }
    static std::unique_ptr<Behaviour> make(const Clip& clip) { return std::make_unique<Still>(clip); }
    BehaviourFactory findClass(std::string_view /*className*/) override { return make; }
};

void sendTo(const Clip& clip, std::string_view frame) {
    // A clip with a single frame has nowhere to go, so the value becomes its text. `1` is the
    // exception, so that the default shot works on a drawing with one frame.
    if (clip.frameCount() == 1 && frame != "1") {
        clip.setText(std::string(frame));
    } else if (std::isdigit(frame.at(0))) {
        // A leading digit means a frame number, anything else a label. An empty value throws at
        // `at(0)`.
        clip.gotoFrame(svg::parseFrame(frame, maxFrames));
    } else {
        clip.gotoFrame(frame);
    }
}

void applyStep(const Clip& drawing, std::string_view step) {
    // The forms are `-thing` and `+thing` to hide and show, `thing@10:20` to place, `cake=7` for a
    // child's frame or text, and a bare `zoom4` for the drawing itself. The sign is tested first,
    // so it wins over the other forms.
    const auto fields = svg::split(step, step.find('@') == std::string_view::npos ? "=" : "@:");
    if (step.starts_with('-') || step.starts_with('+')) {
        drawing.child(step.substr(1)).setVisible(step.starts_with('+'));
    } else if (fields.size() == 3) {
        drawing.child(fields[0]).setPosition({svg::parseNumber(fields[1]), svg::parseNumber(fields[2])});
    } else if (fields.size() == 2) {
        sendTo(drawing.child(fields[0]), fields[1]);
    } else {
        sendTo(drawing, step);
    }
}

// Gives every clip an empty handler, because no rules have wired any and `outlineAreas` draws what
// the stage lists as tap areas.
void wireAll(const Clip& clip) {
    clip.onPress([] {});
    std::ranges::for_each(clip.children(), wireAll);
}

void write(cairo_t* context, Point at, const std::string& text) {
    cairo_set_font_size(context, 12);
    cairo_move_to(context, at.x + 3, at.y + 13);
    cairo_text_path(context, text.c_str());
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_set_line_width(context, 3);
    // Keeps the path for the fill: a wide black stroke under white letters stays legible on any
    // colour.
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
}

void outlineAreas(cairo_t* context, const Stage& stage, const Matrix& toCell) {
    for (const TapArea& area : stage.tapAreas()) {
        // The clipped box decides whether to draw and what the label says, in the drawing's units
        // rather than pixels. The outline itself is drawn unclipped.
        const Rect box = boundsOf(area.outline).intersection(area.window);
        if (box.empty()) {
            continue;
        }
        for (const Point corner : toCell(area.outline)) {
            // With no current point, `cairo_line_to` acts as a move, and each stroke or fill
            // clears the path, so every outline starts afresh.
            cairo_line_to(context, corner.x, corner.y);
        }
        cairo_close_path(context);
        cairo_set_source_rgb(context, 0, 1, 0.6);
        cairo_set_line_width(context, 1.5);
        cairo_stroke(context);
        write(context, toCell(Point{box.left, box.top}),
              area.owner.name() + ' ' + std::to_string(std::lround(box.width())) + 'x' +
                  std::to_string(std::lround(box.height())));
    }
}

void drawShot(cairo_t* context, const Options& options, const DrawingPtr& drawing, const std::string& shot,
              const Rect& box, Renderer& renderer) {
    // A new stage for each shot, so that no step carries over into the next.
    Stage stage;
    stage.onMistake([](const std::string& mistake) { throw std::runtime_error(mistake); });
    const Clip clip = stage.root().addChild("", drawing, Still::make);
    for (const std::string_view step : svg::split(shot, ",")) {
        applyStep(clip, step);
    }
    // Maps the chosen box onto the whole stage, which the renderer then draws. On a stage of 1280
    // by 720, the box 100,50,640,360 takes the point 420,230 to 320,180 and then, doubled, to
    // 640,360.
    const Matrix fromBox = Matrix::translation({-box.left, -box.top});
    const Matrix toStage =
        Matrix::scaling(stageRect.width() / box.width(), stageRect.height() / box.height()) * fromBox;
    DrawList items = stage.drawList();
    for (DrawItem& item : items) {
        item.matrix = toStage * item.matrix;
        // The clipping window has to move with its item, or it would cut the picture at the old
        // place.
        item.window = toStage(item.window);
    }
    const auto grey = std::make_shared<const Picture>(R"(<path d="M0 0h1280v720H0z" fill="#59607a"/>)",
                                                      std::vector<Picture::Definition>());
    // First in the list, so behind everything, and added after the loop so that the box doesn't
    // move or scale it.
    items.insert(items.begin(), DrawItem{grey, {}, {}, {}});

    const auto start = std::chrono::steady_clock::now();
    renderer.drawFully(items);
    std::cout << shot << ": " << (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1) << " ms\n";
    cairo_set_source_surface(context, renderer.canvas(), 0, 0);
    cairo_paint(context);
    // Comes after the painting, so that the outlines lie on top and the wiring can't affect the
    // picture.
    if (options.areas) {
        wireAll(clip);
        // One scale does for both axes, since `preview` gives each cell the proportions of the
        // box.
        const double scale = extentOf(renderer.canvas()).width() / box.width();
        outlineAreas(context, stage, Matrix::scaling(scale, scale) * fromBox);
    }
    if (options.shots.size() > 1) {
        write(context, {}, shot);
    }
}

void preview(const Options& options) {
    const auto n = svg::parseNumbers(options.box);
    // `at` throws if fewer than four numbers were given. 100,50,640,360 becomes the edges 100, 50,
    // 740 and 410.
    const Rect box{n.at(0), n.at(1), n.at(0) + n.at(2), n.at(1) + n.at(3)};
    // The loader's root is `/`, so the path is made absolute and then loses its leading slash.
    const auto drawing = SvgDrawings("/").load(std::filesystem::absolute(options.file).relative_path());

    const int count = static_cast<int>(options.shots.size());
    // A grid as near square as possible. Five shots at the default width and box give 3 columns, 2
    // rows and cells of 480 by 270. There must be at least one shot, or the divisions below would
    // be by zero; `main` sees to that.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    // Rounds down, so the sheet can be a little narrower than asked: 1000 pixels in 3 columns make
    // 999.
    const int width = options.width / columns;
    const int height = static_cast<int>(std::lround(width * box.height() / box.width()));
    Renderer renderer(width, height);
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * columns, height * rows));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A window onto the sheet, so `drawShot` can draw from 0,0 and still land in its own cell.
        // In the grid of five, the shot with index 4 starts at 480,270.
        const Surface cell(
            cairo_surface_create_for_rectangle(sheet.get(), i % columns * width, row * height, width, height));
        drawShot(Cairo(cairo_create(cell.get())).get(), options, drawing, options.shots[i], box, renderer);
    }
    if (cairo_surface_write_to_png(sheet.get(), options.output.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + options.output);
    }
}

} // namespace
} // namespace kelvaro

int main(int argc, char** argv) try {
    kelvaro::Options options;
    CLI::App app("Draws one of Kelvaro's drawings in the states given.");
    app.add_option("file", options.file, "FILE.svg or FILE.svg#ID")->required();
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("shots", options.shots, "Each a list of steps, such as zoom4,cake=7,-thing15");
    app.add_option("--box", options.box, "The part to draw: X,Y,W,H");
    app.add_option("--width", options.width, "Of the whole picture, in pixels")->check(CLI::Range(16, 8000));
    app.add_flag("--areas", options.areas, "Outline the live tap areas");
    CLI11_PARSE(app, argc, argv);
    if (options.shots.empty()) {
        // Without steps, the drawing is shown once at its first frame.
        options.shots = {"1"};
    }
    kelvaro::preview(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
}
