#pragma once

struct MqttState {};
