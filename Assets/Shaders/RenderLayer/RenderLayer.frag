#version 330 core
// "RivazUziv", the ship's death: as time runs from 0 to 1 the picture drains to a dark red
// that pulses gently; the layer's alpha scales the layer. Its colour is left out: the fades
// before the death leave their own colour there (black after the opening fade-in).
in vec2 vUV;

uniform sampler2D ourTexture;
uniform vec4 modColor;
uniform float time;
uniform float intensityStart;
uniform float intensityEnd;

out vec4 FragColor;

void main()
{
    vec4 scene = texture(ourTexture, vUV);
    float amount = clamp(time, 0.0, 1.0);
    float grey = dot(scene.rgb, vec3(0.299, 0.587, 0.114));
    float pulse = 0.9 + 0.1 * sin(time * 12.0);
    vec3 blood = vec3(grey * 1.2, grey * 0.25, grey * 0.2) * pulse;
    vec3 color = mix(scene.rgb, blood, amount);
    FragColor = vec4(color, scene.a * modColor.a);
}
