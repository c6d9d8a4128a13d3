
#include "platform/runtime.h"

namespace platform {

void Runtime::broadcast(std::size_t count, auto&& event) {
    for (std::size_t i = 0; i < count && is_running(); ++i) {
        Instance& instance = *stage.instances_[i];
        if (!instance.exists()) continue;
        stage.run(instance, event);
        if (rooms.is_changing()) settle();
    }
}

void Runtime::run_frame() {
    ++frame_number_;
    settle();
    // What is created from here on waits for the next frame to take input; what is created before
    // the steps begin steps in this frame.
    const std::size_t count = stage.instances_.size();
    for (const auto& instance : stage.instances_) instance->previous_position_ = instance->position;

    poll_window();
    deliver_network();
    deliver_answers();
    run_alarms(count);
    run_input_events(count);
    // Here, so that the steps place by the view that will be drawn. The player saw the last
    // picture, though: a press, a release or an aim takes the pointer through the views that drew
    // it, and only what is drawn at the pointer takes it through these.
    follow_with_views();
    // A room that starts from here on is drawn in this frame, after its instances have stepped.
    owes_steps_ = true;
    broadcast(stage.instances_.size(), std::mem_fn(&Instance::on_step));
    // Those of a room entered in the steps then move, meet and animate with the rest.
    step_newcomers();
    if (!is_running()) return;
    move();
    collide();
    animate();
    step_newcomers();
    owes_steps_ = false;
    if (!is_running()) return;
    draw();
    settle();
    stage.free_removed();
}

void Runtime::poll_window() {
    while (auto event = window_.poll()) {
        if (dialogs.host_.intercept(*event)) continue;
        if (std::holds_alternative<CloseEvent>(*event)) {
            end_game();
        } else if (std::holds_alternative<GraphicsResetEvent>(*event)) {
            canvas.lose_surfaces();
        } else {
            input.queue(std::move(*event));
        }
    }
    input.begin_frame();
}

void Runtime::deliver_network() {
    std::erase_if(watches_, [](const Watch& watch) { return watch.socket.expired(); });
    // By index, since a listener may start to watch another socket.
    for (std::size_t i = 0, end = watches_.size(); i < end && is_running(); ++i) {
        if (const auto socket = watches_[i].socket.lock(); !socket || !socket->readable()) continue;
        stage.for_each(watches_[i].listener, [this](Instance& listener) {
            stage.run(listener, std::mem_fn(&Instance::on_network));
        });
        settle();
    }
}

void Runtime::deliver_answers() {
    while (!dialogs.askers_.empty() && is_running()) {
        const auto answer = dialogs.host_.take_answer();
        if (!answer) return;
        Instance* asker = stage.find(dialogs.askers_.front());
        dialogs.askers_.pop_front();
        if (asker) stage.run(*asker, [&](Instance& it) { it.on_prompt_answer(*answer); });
        settle();
    }
}

void Runtime::run_alarms(std::size_t count) {
    broadcast(count, [](Instance& instance) {
        if (!instance.any_alarm_) return;
        for (int number = 0; number < Instance::alarm_count && instance.exists(); ++number) {
            int& frames = instance.alarms_[number];
            if (frames <= 0) continue;
            if (--frames == 0) instance.on_alarm(number);
        }
    });
}

void Runtime::run_input_events(std::size_t count) {
    // Copies, since an event may clear the input.
    const auto for_keys = [&](const Input::Bits keys, void (Instance::*event)(Key)) {
        if (keys.none()) return;
        for (std::size_t code = 0; code < keys.size(); ++code) {
            if (!keys[code]) continue;
            broadcast(count, [&](Instance& it) { (it.*event)(static_cast<Key>(code)); });
        }
    };
    for_keys(input.keys_.held, &Instance::on_key_held);
    for_keys(input.keys_.pressed, &Instance::on_key_pressed);
    for_keys(input.keys_.released, &Instance::on_key_released);

    const auto under_pointer = [&](void (Instance::*event)()) {
        broadcast(count, [event, pointer = input.room_pointer()](Instance& instance) {
            if (instance.box().contains(pointer)) (instance.*event)();
        });
    };
    if (input.pressed(Button::left)) under_pointer(&Instance::on_left_pressed);
    if (input.released(Button::left)) {
        under_pointer(&Instance::on_left_released);
        broadcast(count, std::mem_fn(&Instance::on_global_left_released));
    }
}

void Runtime::step_newcomers() {
    // A room that one of these steps enters is drawn as it starts, and its instances step from the
    // next frame on: so no room holds the frame back by leaving in its first step. The presses and
    // releases of this frame were made on the picture of the room before, which these never were
    // in.
    std::vector<InstanceId> newcomers;
    newcomers.swap(newcomers_);
    const bool owed = owes_steps_;
    owes_steps_ = false;
    input.news_hidden_ = true;
    for (const InstanceId id : newcomers) {
        if (!is_running()) break;
        Instance* newcomer = stage.find(id);
        if (!newcomer) continue;
        stage.run(*newcomer, std::mem_fn(&Instance::on_step));
        settle();
    }
    input.news_hidden_ = false;
    owes_steps_ = owed;
}

void Runtime::move() {
    for (const auto& instance : stage.instances_) {
        if (instance->exists()) instance->position += instance->velocity_;
    }
}

void Runtime::collide() {
    for (const Stage::Contact& contact : stage.find_contacts()) {
        if (!is_running()) return;
        stage.resolve(contact);
        settle();
    }
    broadcast(stage.instances_.size(), [room = Rect::at({}, rooms.size())](Instance& instance) {
        if (!instance.minds_outside_room_) return;
        if (!instance.box().overlaps(room) && !room.contains(instance.position)) {
            instance.on_outside_room();
        }
    });
}

void Runtime::animate() {
    broadcast(stage.instances_.size(), [this](Instance& instance) {
        const Sprite* sprite = sprites.find(instance.sprite_index);
        if (!sprite || instance.image_speed == 0) return;
        const double reached = instance.image_index + instance.image_speed;
        instance.image_index = base::wrap(reached, sprite->frames);
        if (instance.image_index != reached) instance.on_animation_end();
    });
}

void Runtime::follow_with_views() {
    for (View& view : display.views.list) {
        if (const Instance* followed = stage.first(view.follow)) {
            display.centre_view(view, followed->position);
        }
    }
}

void Runtime::draw_layers(void (Instance::*event)(Canvas&)) {
    for (const Layer& layer : layers_) {
        if (!layer.instance->exists() || !layer.instance->visible) continue;
        stage.run(*layer.instance, [&](Instance& it) { (it.*event)(canvas); });
    }
}

void Runtime::draw() {
    layers_.clear();
    for (const auto& instance : stage.instances_) {
        if (!instance->exists() || !instance->visible) continue;
        layers_.push_back({base::finite_or(instance->depth, 0), instance.get()});
    }
    std::ranges::sort(layers_, [](const Layer& a, const Layer& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.instance->id() < b.instance->id();
    });

    display.begin_frame(dialogs.host_.showing());
    const bool single_view = display.views.show_one();
    for (int view = 0; view < Views::count; ++view) {
        if (!display.is_drawn(view)) continue;
        const auto pass = display.world_pass(view);
        if (still_picture.draw(canvas, ground_, rooms.room(), layers_, stage, single_view))
            continue;
        ground_.draw(canvas, rooms.room());
        draw_layers(&Instance::on_draw);
    }
    {
        const auto pass = display.overlay_pass();
        draw_layers(&Instance::on_draw_overlay);
    }
    const auto pass = display.window_pass();
    const bool dialog_open = dialogs.host_.draw();
    if (!dialog_open) display.draw_cursor(input.overlay_pointer());
    display.present(dialog_open || display.system_cursor);
    ground_.end_frame(canvas);
}

}  // namespace platform
