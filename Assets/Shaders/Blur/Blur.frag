#version 330 core
// One pass of a separable Gaussian blur along dir (1, 0 then 0, 1), radius in pixels of a
// resolutionX x resolutionY target. The layer colour is applied once: not in the first,
// horizontal pass, but in the second and in a single-pass composite (which a closing
// layer of another type asks for).
in vec2 vUV;

uniform sampler2D ourTexture;
uniform vec4 modColor;
uniform float resolutionX;
uniform float resolutionY;
uniform float radius;
uniform vec2 dir;

out vec4 FragColor;

const int MaxTaps = 32;

void main()
{
    vec4 sum = texture(ourTexture, vUV);
    if (radius >= 0.5)
    {
        vec2 step = dir / vec2(max(resolutionX, 1.0), max(resolutionY, 1.0));
        float sigma = radius * 0.5;
        int taps = min(int(ceil(radius)), MaxTaps);
        float total = 1.0;
        for (int i = 1; i <= taps; ++i)
        {
            float weight = exp(-float(i * i) / (2.0 * sigma * sigma));
            sum += weight * (texture(ourTexture, vUV + step * float(i)) + texture(ourTexture, vUV - step * float(i)));
            total += 2.0 * weight;
        }
        sum /= total;
    }
    FragColor = dir.x > 0.5 ? sum : sum * modColor;
}
